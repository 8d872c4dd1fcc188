// A mown meadow with a sandy yard in every area and a lane from each to the next. A planet recolours it.

COLOR(_GrassColor, 0x97DB6C)
COLOR(_GrassShade, 0x7CCB62)
COLOR(_SandColor, 0xF8E3B4)
COLOR(_SandShade, 0xEBCB94)

const float AREA_SPACING = 16.0;

// The distance to a rectangle with round corners: negative inside it.
float Patch(vec2 point, vec2 center, vec2 reach, float radius) {
    vec2 outside = abs(point - center) - reach + radius;
    return length(max(outside, 0.0)) + min(max(outside.x, outside.y), 0.0) - radius;
}

// Joins two shapes with a fillet.
float Join(float a, float b) {
    float overlap = max(0.8 - abs(a - b), 0.0);
    return min(a, b) - overlap * overlap * 0.31;
}

void Paint(inout Surface s) {
    vec2 p = s.world.xz;
    vec2 inArea = vec2(mod(p.x + AREA_SPACING / 2.0, AREA_SPACING) - AREA_SPACING / 2.0, p.y);

    float yard = Patch(inArea, vec2(0, -2.2), vec2(2.3, 5.6), 1.4);
    float lane = abs(p.y - 0.2) - 0.6;
    float path = max(abs(inArea.x) - 0.7, -9.0 - p.y);
    vec2 waves = Sine(p.yx * 2.3 + Sine(p * 1.3) * 1.7);
    float toSand = Join(Join(yard, lane), path) + 0.06 * (waves.x + waves.y);

    vec2 mown = abs(fract(p / 2.6) - 0.5);
    float checker = abs(Edge(0.25, mown.x) - Edge(0.25, mown.y));
    vec3 grass = mix(_GrassColor.rgb, _GrassShade.rgb, 0.3 * checker + 0.7 * (1.0 - Edge(0.1, toSand)));

    vec2 cell = floor(p * 1.8);
    float chance = Hash(cell);
    vec2 fromSpeck = fract(p * 1.8) - 0.25 - 0.5 * fract(chance * vec2(17, 43));
    float speck = 1.0 - smoothstep(-0.02, 0.02, length(fromSpeck) - (chance - 0.6) * 0.3);
    vec3 sand = mix(_SandColor.rgb, _SandShade.rgb, max(0.7 * speck, 0.8 * Edge(-0.12, toSand)));

    float cloud = smoothstep(0.55, 0.8, Noise(p * 0.13 + time * vec2(0.03, 0.012)));
    s.albedo = mix(sand, grass, Edge(0.0, toSand)) * (1.0 - cloud * vec3(0.1, 0.075, 0.035));
    s.gloss = 0.0;
}
