// A cone of light with rings that rise through it. It is out until "_BrokenPower" is 0.

NUMBER(_BrokenPower, 1.0)

void Paint(inout Surface s) {
    float rings = smoothstep(0.5, 1.0, sin(s.local.y * 9.0 - time * 8.0));
    s.alpha *= (0.3 + 0.25 * rings) * (1.0 - step(0.01, _BrokenPower));
    s.glow = 1.0;
}
