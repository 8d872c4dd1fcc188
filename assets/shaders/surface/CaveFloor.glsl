// Slabs of dark rock, with light that wanders along the cracks between them.

COLOR(_RockColor, 0x6558B0)
COLOR(_RockShade, 0x52469A)
COLOR(_VeinColor, 0x45D8F5)

void Paint(inout Surface s) {
    vec2 p = s.local.xz * 0.8;
    // The distances to the middles of the two nearest slabs: a crack runs where they are equal.
    vec2 nearest = vec2(9);
    float slab = 0.0;
    for (int i = 0; i < 9; ++i) {
        vec2 cell = floor(p) + vec2(i % 3 - 1, i / 3 - 1);
        float chance = Hash(cell);
        float away = distance(p, cell + 0.15 + 0.7 * fract(chance * vec2(17, 43)));
        if (away < nearest.x) slab = chance;
        nearest = vec2(min(nearest.x, away), min(nearest.y, max(nearest.x, away)));
    }
    float crack = 1.0 - Edge(0.05, nearest.y - nearest.x);
    float lit = smoothstep(0.5, 0.9, Noise(p * 0.5 + time * vec2(0.12, 0.2)));
    float gloom = smoothstep(2.5, 9.0, length(s.local.xz * vec2(1, 0.6) + vec2(0, 1.5)));

    s.albedo = mix(_RockColor.rgb, _RockShade.rgb, slab) * (1.0 - 0.35 * crack) * (1.0 - 0.55 * gloom);
    s.emission = _VeinColor.rgb * crack * lit * 0.55;
    s.gloss = 0.0;
}
