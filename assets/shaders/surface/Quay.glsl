// The flagstones of the harbour, laid in staggered rows. A planet recolours them.

COLOR(_StoneColor, 0xF1E6D2)
COLOR(_StoneShade, 0xD3C4B2)

void Paint(inout Surface s) {
    vec2 p = vec2(s.world.x, s.world.z - s.world.y) / vec2(1.15, 0.8);
    p.x += 0.5 * floor(p.y);
    vec2 outside = (abs(fract(p) - 0.5) - 0.5) * vec2(1.15, 0.8) + 0.14;
    float joint = Edge(0.115, length(max(outside, 0.0)));
    s.albedo *= mix(_StoneColor.rgb, _StoneShade.rgb, max(0.42 * Hash(floor(p)), 0.85 * joint));
    s.gloss = 0.0;
}
