// Everything that the meshes of the world share: instancing, skinning, light and shadow.
//
// A material names a file of surface/, which is compiled after this one and says only what the surface is like:
//
//     NUMBER(_Offset, 0.0)         // A float and its default, from the renderer's block or else the material's.
//     COLOR(_Stripe, 0x2B3557)     // The same for a vec4; VECTOR(_Wind, 1.0, 0.0, 0.0, 0.0) gives it four numbers.
//
//     void Paint(inout Surface s) {                    // For every pixel. It may discard, which also cuts the shadow.
//         s.albedo = mix(s.albedo, _Stripe.rgb, Edge(0.5, fract(s.uv.y + _Offset)));
//     }
//
//     void Move(inout Surface s) {                     // Optional, for every vertex: may change world and normal.
//         s.world.y += 0.1 * sin(time + s.world.x);
//     }
//
// A file may have Sway in place of Move, for a motion too small to show in a shadow: the mesh then casts its shadow,
// and looks it up, as it stands at rest, and what stands still is kept in the map of still shadows.
//
// A coarse copy of a mesh that stands in where it is small on the screen may be lit at its vertices: its Paint still
// runs for every pixel, but a normal that it changes then leaves the light as it was.
//
// A branch costs every pixel all the same on a software renderer. Code within `#ifdef WITH_Stripe` is compiled only
// for the draws in which that shared property is not zero.
//
// "_Color" is always there and is already in the albedo and alpha. Renderers that differ in it, or in the first four
// numbers of a file, are still drawn together; one that sets any other property for itself costs a draw of its own.
// Alpha counts only if the material blends. Colours are as the screen shows them. A sky is painted on a sheet that
// fills the view, with uv from (0, 0) at the bottom left to (1, 1).

struct Surface {
    // Where it is.
    vec3 local;   // In the mesh as it was modelled.
    vec3 world;
    vec3 origin;  // Of its object, in the world.
    vec3 normal;  // In the world.
    vec3 toEye;
    vec2 uv;
    bool front;   // False where the back of a face is seen.
    // What it is like. These start as the vertices and the material have them.
    vec3 albedo;
    float alpha;
    float gloss;     // 0 is matte, 1 is polished.
    float glow;      // 0 is lit by the scene, 1 shows the albedo whatever the light.
    float tint;      // The share of "_Color" that the vertices take.
    vec3 emission;   // Added after the light.
    float additive;  // 0 hides what is behind it as far as alpha says, 1 only adds to it.
};

// Seconds. Starts over every hour, before a float gets too coarse for it.
uniform float time;
// In pixels.
uniform vec2 pictureSize;

void Paint(inout Surface s);
void Move(inout Surface s);
void Sway(inout Surface s);

// The painter reads the declarations and defines their names.
#define NUMBER(name, fallback)
#define COLOR(name, fallback)
#define VECTOR(name, x, y, z, w)

#ifdef VERTEX
#define VARYING out
// Paint is compiled for this stage too, though never called.
#define discard return
#define fwidth(value) (value)
#define dFdx(value) (value)
#define dFdy(value) (value)
#else
#define VARYING in
#endif

vec3 Rgb(int hex) {
    return vec3(hex >> 16, (hex >> 8) & 255, hex & 255) / 255.0;
}

// Like step, but a pixel wide, so that it is not jagged.
float Edge(float edge, float value) {
    return clamp((value - edge) / max(fwidth(value), 1e-6) + 0.5, 0.0, 1.0);
}

// Like sin, within 0.0011, for a fraction of the work that a software renderer spends on sin: a parabola over each
// half wave, bent a little towards the sine.
vec2 Sine(vec2 angle) {
    vec2 turn = fract(angle * 0.15915494 + 0.5) * 2.0 - 1.0;
    vec2 wave = 4.0 * turn * (1.0 - abs(turn));
    return wave + 0.225 * (wave * abs(wave) - wave);
}

// From 0 to 1, always the same for the same cell.
float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * vec3(0.1371, 0.1193, 0.0977));
    p += dot(p, p.yzx + 27.17);
    return fract((p.x + p.y) * p.z);
}

// Smooth blotches from 0 to 1, about a unit across.
float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x), blend.y);
}

uniform vec3 eye;
uniform mat4 worldToShadow;
// The width of a texel of the shadow map, in the world.
uniform float shadowGrain;

uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform sampler2DShadow shadowMap;
#ifdef LAMPS
uniform int lampCount;
// The position and range of each lamp, then its colour.
uniform vec4 lamps[2 * MAX_LAMPS];
#endif

VARYING vec3 localPosition;
VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec3 shadowPosition;
VARYING vec2 surfaceUv;
VARYING vec4 paint;
VARYING vec3 finish;
flat VARYING vec3 objectOrigin;
flat VARYING vec4 _Color;
flat VARYING vec4 ownNumbers;

Surface Unpainted(bool front, float additive) {
    return Surface(localPosition, worldPosition, objectOrigin, normalize(front ? worldNormal : -worldNormal),
                   normalize(eye - worldPosition), surfaceUv, front, paint.rgb, paint.a, finish.x, finish.y, finish.z,
                   vec3(0), additive);
}

float Sunlit() {
#ifdef FINE_SHADOW
    // Where a texel is about as small as a pixel, the filter of one tap already softens an edge enough.
    return texture(shadowMap, shadowPosition);
#else
    // Two taps a texel apart on the diagonal, each filtered over four texels, soften an edge as well as four would.
    vec3 spread = vec3(0.8, 0.8, 0) / float(SHADOW_MAP_SIZE);
    return 0.5 * (texture(shadowMap, shadowPosition + spread) + texture(shadowMap, shadowPosition - spread));
#endif
}

vec3 LampLight(vec3 world, vec3 normal) {
    vec3 light = vec3(0);
#ifdef LAMPS
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = (lamps[2 * i].xyz - world) / lamps[2 * i].w;
        float near = max(1.0 - dot(toLamp, toLamp), 0.0);
        light += lamps[2 * i + 1].rgb * near * near * clamp(0.5 + dot(normal, toLamp), 0.0, 1.0);
    }
#endif
    return light;
}

// What the light does at a point, before the paint: the sun's share and a highlight, each as far as `sunlit` lets the
// sun in, a rim to be scaled by the gloss, the ambient light and the lamps'.
struct Lighting {
    float sun;
    float highlight;
    float rim;
    vec3 ambient;
    vec3 lamps;
};

Lighting LightingAt(Surface s, float sunlit) {
    // The sun wraps a little round a shape, and is at its full on a level top, which so shows its own colour.
    const float WRAP = 0.2;
    float facing = dot(s.normal, toSun);
    float sun = clamp((facing + WRAP) / (max(toSun.y, 0.5) + WRAP), 0.0, 1.12) * sunlit;

    float mirror = dot(s.normal, normalize(toSun + s.toEye));
    float highlight = max(1.0 - (1.0 - mirror) / mix(0.2, 0.06, s.gloss), 0.0);
    highlight *= highlight;

    float rim = 1.0 - clamp(dot(s.normal, s.toEye), 0.0, 1.0);
    rim *= rim;
    return Lighting(sun, highlight * highlight * sunlit * 0.8, rim * rim * (0.65 + 0.35 * s.normal.y),
                    mix(groundLight, skyLight, 0.5 + 0.5 * s.normal.y), LampLight(s.world, s.normal));
}

vec3 Lit(Surface s, Lighting light) {
    // Shade deepens a colour instead of greying it.
    vec3 shaded = s.albedo * mix(s.albedo, vec3(1), 0.8) * light.ambient;
    vec3 color = mix(shaded, s.albedo * sunColor, light.sun) + (0.3 * s.albedo + 0.15) * light.lamps;
    color += sunColor * (light.highlight * s.gloss);
    return color + skyLight * (light.rim * (0.22 + 0.3 * s.gloss));
}

vec3 Light(Surface s) {
    return Lit(s, LightingAt(s, Sunlit()));
}

#ifdef VERTEX

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec3 vertexFinish;
layout(location = 5) in vec2 vertexBones;
layout(location = 6) in float vertexBoneBlend;
layout(location = 7) in mat3x4 instanceRows;
layout(location = 10) in vec4 instanceColor;
layout(location = 11) in vec4 instanceNumbers;
layout(location = 12) in float instanceFirstBone;

uniform mat4 worldToClip;
uniform sampler2D bones;

// A later material must land on exactly the depth of an earlier one.
invariant gl_Position;

mat3x4 BoneRows(float bone) {
    int index = int(instanceFirstBone + bone);
    ivec2 texel = ivec2((index & 255) * 3, index >> 8);
    return mat3x4(texelFetch(bones, texel, 0), texelFetch(bones, texel + ivec2(1, 0), 0),
                  texelFetch(bones, texel + ivec2(2, 0), 0));
}

// Right under uneven and mirroring scales too.
vec3 TurnNormal(mat3 rows, vec3 normal) {
    mat3 cofactors = mat3(cross(rows[1], rows[2]), cross(rows[2], rows[0]), cross(rows[0], rows[1]));
    return normalize(normal * cofactors) * (dot(rows[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

void main() {
#ifdef SKINNED
    mat3x4 rows = BoneRows(vertexBones.x) * (1.0 - vertexBoneBlend) + BoneRows(vertexBones.y) * vertexBoneBlend;
#else
    mat3x4 rows = instanceRows;
#endif
    localPosition = vertexPosition;
    worldPosition = vec4(vertexPosition, 1) * rows;
    worldNormal = TurnNormal(mat3(rows), vertexNormal);
    surfaceUv = vertexUv;
    paint = vertexColor * vec4(mix(vec3(1), instanceColor.rgb, vertexFinish.z), instanceColor.a);
    finish = vertexFinish;
    objectOrigin = vec4(0, 0, 0, 1) * instanceRows;
    _Color = instanceColor;
    ownNumbers = instanceNumbers;
#ifdef MOVES
    Surface s = Unpainted(true, 0.0);
    Move(s);
    worldPosition = s.world;
    worldNormal = s.normal;
#endif
    // Looking the shadow up a little off the surface keeps it from shading itself.
    shadowPosition = (worldToShadow * vec4(worldPosition + worldNormal * shadowGrain, 1)).xyz;
#if defined(SWAYS) && !defined(SHADOW)
    Surface swaying = Unpainted(true, 0.0);
    Sway(swaying);
    worldPosition = swaying.world;
    worldNormal = swaying.normal;
#endif
    gl_Position = worldToClip * vec4(worldPosition, 1);
}

#elif defined(SHADOW)

void main() {
    Surface s = Unpainted(gl_FrontFacing, 0.0);
    Paint(s);
}

#else

uniform float materialOpaque;
uniform float materialAdditive;

out vec4 pixel;

void main() {
    Surface s = Unpainted(gl_FrontFacing, materialAdditive);
    Paint(s);
    vec3 color = min(mix(Light(s), s.albedo, s.glow) + s.emission, 1.0);
    float alpha = clamp(s.alpha, materialOpaque, 1.0);
    pixel = vec4(color, 1.0 - s.additive) * alpha;
}

#endif
