// A glowing liquid behind glass: clear where it faces the eye, with bands of light that rise through it and rings on
// its top. The material blends by alpha.

void Paint(inout Surface s) {
    float rim = 1.0 - abs(dot(normalize(s.normal.xz + 1e-4), normalize(s.toEye.xz)));
    float top = step(0.9, s.normal.y);
    float wave = sin(mix(5.0 * s.local.y + sin(3.0 * s.local.x + time), 9.0 * length(s.local.xz), top) - 2.5 * time);
    float glint = (1.0 - top) * (1.0 - Edge(0.06, abs(s.normal.x - 0.62)));
    s.albedo = mix(s.albedo, vec3(1), max(0.3 * Edge(0.8, wave), glint));
    s.alpha = mix(0.12 + 0.6 * rim, 0.22, top) + 0.05 * wave + 0.3 * glint;
    s.glow = 1.0;
}
