// A hull that is the more sooted and cracked, and whose running lights are the dimmer, the higher "_BrokenPower" is.

NUMBER(_BrokenPower, 1.0)

void Paint(inout Surface s) {
    vec2 p = s.local.xz + s.local.y * 0.7;
    float soot = smoothstep(0.0, 0.12, Noise(p * 1.3 + 4.0) * 0.75 + Noise(p * 5.0) * 0.25 - 1.0 + 0.47 * sqrt(_BrokenPower));
    float crack = 1.0 - Edge(0.016 * _BrokenPower, abs(Noise(p * 1.1 + 9.0) * 0.9 + Noise(p * 7.0) * 0.1 - 0.5));
    float lamp = s.glow;
    float chase = 0.5 + 0.5 * sin(atan(s.local.z, s.local.x) * 3.0 - time * 7.0);

    s.albedo = mix(s.albedo, Rgb(0x59566E), 0.75 * soot);
    s.albedo = mix(s.albedo, Rgb(0x2B3557), max(crack * step(0.01, _BrokenPower), lamp * 0.7 * _BrokenPower));
    s.gloss *= 1.0 - soot;
    s.glow = lamp * (1.0 - _BrokenPower);
    s.emission = vec3(0.35 * chase * s.glow);
}
