// The flat shapes of particles, cut from a square.

// In the order of ParticleSettings::Shape.
NUMBER(_Shape, 0.0)
NUMBER(_AddsLight, 0.0)

// Below 1 inside a star of five points.
float Star(vec2 p) {
    const vec2 FIRST_FOLD = vec2(0.809017, -0.587785);
    const vec2 SECOND_FOLD = vec2(-0.809017, -0.587785);
    // Mirrors every point onto the right half of the upright one.
    p.x = abs(p.x);
    p -= 2.0 * max(dot(FIRST_FOLD, p), 0.0) * FIRST_FOLD;
    p -= 2.0 * max(dot(SECOND_FOLD, p), 0.0) * SECOND_FOLD;
    return p.y + 1.9 * abs(p.x);
}

void Paint(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float radius = length(p);
    float soft = 1.0 - smoothstep(0.15, 1.0, radius);
    float disc = 1.0 - Edge(0.94, radius);
    float ring = disc * Edge(0.74, radius);
    float star = 1.0 - Edge(0.96, Star(p));
    float spark = 1.0 - Edge(0.94, abs(p.x) + p.y * p.y);
    s.alpha *= _Shape < 0.5 ? soft : _Shape < 1.5 ? disc : _Shape < 2.5 ? ring : _Shape < 3.5 ? star
             : _Shape < 4.5 ? spark : 1.0;
    s.additive = _AddsLight;
    s.glow = 1.0;
}
