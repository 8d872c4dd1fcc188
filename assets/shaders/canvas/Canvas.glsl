// What every canvas shader starts with. Corners arrive in clip space, and colours multiplied by their alpha.

#ifdef VERTEX
layout(location = 0) in vec4 cornerPosition;
layout(location = 1) in vec4 cornerSampling;
layout(location = 2) in vec4 cornerColor;

out vec2 place;
flat out vec2 ramp;
flat out vec4 tint;

void PassCorner() {
    gl_Position = cornerPosition;
    place = cornerSampling.xy;
    ramp = cornerSampling.zw;
    tint = cornerColor;
}
#else
in vec2 place;
flat in vec2 ramp;
flat in vec4 tint;

out vec4 pixel;
#endif
