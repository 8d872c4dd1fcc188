// A ring that widens, thins and fades as "_AnimateTime" runs from 0 to 1, on a square that fills the texture space.

NUMBER(_AnimateTime, 0.0)

void Paint(inout Surface s) {
    float distance = length(s.uv * 2.0 - 1.0);
    float outer = mix(0.2, 0.95, _AnimateTime);
    float inner = outer - mix(0.3, 0.06, _AnimateTime);
    float ring = mix(0.25, 1.0, Edge(inner, distance)) * (1.0 - Edge(outer, distance));
    s.alpha *= ring * (1.0 - smoothstep(0.7, 1.0, _AnimateTime));
    s.glow = 1.0;
}
