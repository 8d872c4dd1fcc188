// The sky of the planet map: night, a faint nebula, and stars that twinkle.

void Paint(inout Surface s) {
    vec2 p = (s.uv - 0.5) * pictureSize / pictureSize.y;
    float nebula = Noise(p * 3.0 + 2.0) * 0.7 + Noise(p * 8.0) * 0.3;
    s.albedo = mix(Rgb(0x1B2150), Rgb(0x4B3490), smoothstep(0.35, 0.95, nebula));

    float chance = Hash(floor(p * 22.0) + 40.0);
    vec2 fromStar = abs(fract(p * 22.0) - 0.25 - 0.5 * fract(chance * vec2(13, 57)));
    float size = (chance - 0.6) * (0.5 + 0.2 * sin(time * 2.0 + chance * 90.0));
    float star = 1.0 - smoothstep(0.0, 0.06, sqrt(fromStar.x) * 0.5 + sqrt(fromStar.y) * 0.5 - size * 0.8);
    s.albedo = mix(s.albedo, Rgb(0xFFF4C9), star * step(0.6, chance));
    s.glow = 1.0;
}
