// The stick-man's skin, and the face that his clips act with.

// 1 is open, 0 shut, more than 1 wide. Down to -1 they are shut and arched with joy.
NUMBER(_Eyes, 1.0)
// How far it is open, from 0 to 1.
NUMBER(_Mouth, 0.0)
// From -1 to 1.
NUMBER(_Smile, 0.6)
// How far the skin is metal, glows, and runs through the rainbow.
VECTOR(_Finish, 0.0, 0.0, 0.0, 0.0)
// The centre and radius of the head in the mesh.
VECTOR(_Head, 0.0, 0.0, 0.0, 1.0)

// The face is laid out on the head as seen from the front, in head radii from its centre.
const vec2 EYE = vec2(0.36, 0.24);
const vec2 EYE_SIZE = vec2(0.25, 0.3);
const float MOUTH_HEIGHT = -0.25;
const float STROKE = 0.05;

// How much of a pixel lies within an outline, given about how far outside of it the pixel is.
float Within(float outside, float pixel) {
    return clamp(0.5 - outside / pixel, 0.0, 1.0);
}

float Oval(vec2 point, vec2 size) {
    return (length(point / size) - 1.0) * min(size.x, size.y);
}

// A line whose ends curl up by `curl`, and whose lower edge hangs open by `gape`.
float Lips(vec2 point, float width, float curl, float gape) {
    float along = min(abs(point.x) / width, 1.0);
    float above = point.y - curl * (along * along - 0.5);
    float gap = max(max(above, -above - gape * sqrt(1.0 - along * along)), 0.0);
    return length(vec2(max(abs(point.x) - width, 0.0), gap)) - STROKE;
}

void Stamp(inout Surface s, vec3 color, float cover) {
    s.albedo = mix(s.albedo, color, cover);
    s.glow = mix(s.glow, 0.75, cover);
    s.gloss *= 1.0 - cover;
    s.emission *= 1.0 - cover;
}

void PaintFace(inout Surface s, vec2 point, float pixel) {
    vec3 ink = Rgb(0x1F2747);
    vec2 inEye = vec2(abs(point.x), point.y) - EYE;
    if (_Eyes > 0.15) {
        float lid = inEye.y - EYE_SIZE.y * (2.2 * _Eyes - 1.1);
        float white = max(Oval(inEye, EYE_SIZE * max(_Eyes, 1.0)), lid);
        float pupil = Oval(inEye + vec2(0.035, 0.0), EYE_SIZE * (0.68 - 0.7 * max(_Eyes - 1.0, 0.0)));
        Stamp(s, ink, 0.5 * Within(white - 0.025, pixel));
        Stamp(s, vec3(1), Within(white, pixel));
        Stamp(s, ink, Within(max(pupil, lid), pixel));
    } else {
        Stamp(s, ink, Within(Lips(inEye, 0.17, 0.08 + 0.26 * _Eyes, 0.0), pixel));
    }

    vec2 inMouth = point - vec2(0.0, MOUTH_HEIGHT);
    float mouth = Lips(inMouth, 0.17 + 0.08 * max(_Smile, 0.0), 0.12 * _Smile * (1.0 - 0.6 * _Mouth), 0.24 * _Mouth);
    Stamp(s, ink, Within(mouth + 0.012, pixel));
    Stamp(s, Rgb(0xFF6F7F), Within(max(mouth + 0.05, Oval(inMouth + vec2(0.0, 0.25), vec2(0.16, 0.13))), pixel));
}

void PaintFinish(inout Surface s) {
    vec3 finish = _Finish.xyz * s.tint;
    vec3 rainbow = 0.72 + 0.3 * cos(vec3(0.0, 2.1, 4.2) + 7.0 * s.local.y + 2.0 * s.normal.x - 2.5 * time);
    s.albedo = mix(s.albedo, min(rainbow, 1.0), finish.z);

    // Metal mirrors a bright sky over a dark horizon.
    float skyward = reflect(-s.toEye, s.normal).y;
    float mirrored = 0.55 + 0.6 * smoothstep(-0.25, 0.35, skyward) + 0.4 * smoothstep(-0.45, -0.9, skyward);
    s.albedo = mix(s.albedo, min(pow(s.albedo, vec3(2.0 - mirrored)) * (0.45 + 0.55 * mirrored), 1.0), finish.x);
    s.gloss = mix(s.gloss, 1.0, finish.x);

    float rim = 1.0 - abs(dot(s.normal, s.toEye));
    s.glow = max(s.glow, 0.7 * finish.y);
    s.emission += finish.y * rim * rim * (0.75 + 0.25 * sin(3.0 * time));
}

void Paint(inout Surface s) {
#ifdef WITH_Finish
    PaintFinish(s);
#endif
#ifdef MARKED
    // His head, on which alone the face is drawn.
    vec3 onHead = (s.local - _Head.xyz) / _Head.w;
    float pixel = max(length(fwidth(onHead.xy)) * 0.7, 1e-4);
    if (onHead.z > 0.4 && dot(onHead, onHead) < 1.02) PaintFace(s, onHead.xy, pixel);
#endif
}
