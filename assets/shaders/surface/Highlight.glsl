// Marks a drop target in "_Color", as the last material of its renderer: the front of a swollen shell is a pulsing
// glow and its back is an outline. The material blends by alpha and draws both faces.

// Of the outline, in the world.
NUMBER(_Width, 0.05)

float Pulse() {
    return 0.5 + 0.5 * sin(time * 7.0);
}

void Move(inout Surface s) {
    s.world += s.normal * _Width * (0.8 + 0.2 * Pulse());
}

void Paint(inout Surface s) {
    float rim = 1.0 - abs(dot(s.normal, s.toEye));
    s.albedo = _Color.rgb;
    s.alpha = _Color.a * (s.front ? 0.1 + 0.18 * Pulse() + 0.4 * rim * rim : 1.0);
    s.glow = 1.0;
}
