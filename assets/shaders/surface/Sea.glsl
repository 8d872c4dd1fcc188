// The water of the harbour. Its uv holds the distances to the nearer mole and to the quay. A planet recolours it.

COLOR(_DeepColor, 0x2B93E8)
COLOR(_ShallowColor, 0x5FDAF2)
COLOR(_FoamColor, 0xF7FCFF)

void Paint(inout Surface s) {
    vec2 p = s.world.xz;
    vec2 swell = sin(p.yx * vec2(1.7, 1.3) + time * vec2(1.1, 0.9));
    float toShore = min(s.uv.x, s.uv.y) + 0.05 * sin(3.1 * (p.x + p.y) + 2.0 * time);

    // Light gathers where two drifting patterns meet.
    vec2 bent = (p + 0.18 * swell) * vec2(0.8, 1.3);
    float ripple = Noise(bent + time * vec2(0.16, 0.1)) - Noise(bent * 1.3 + 7.0 - time * vec2(0.12, -0.2));
    vec3 water = mix(_ShallowColor.rgb, _DeepColor.rgb, smoothstep(0.0, 4.5, toShore + ripple));
    water = mix(water, _FoamColor.rgb, 0.14 * (1.0 - Edge(0.045, abs(ripple))));

    float crest = Edge(0.86, Noise(vec2(1.1, 5.0) * (p + 0.1 * swell) - time * vec2(0.2, 1.0)));
    float tide = 0.07 * sin(1.4 * time);
    float surf = max(1.0 - Edge(0.62 + tide, toShore), 0.5 * (1.0 - Edge(0.035, abs(toShore - 0.86 - 1.6 * tide))));
    s.albedo = mix(water, _FoamColor.rgb, max(0.6 * crest, 0.85 * surf));
    s.gloss = 0.0;
}
