// A planet that turns under its clouds.

COLOR(_Lowland, 0x4FA8FF)
COLOR(_Highland, 0x8FDB66)

// Noise that has no seam on a ball, drifting round its axis.
float OverBall(vec3 point, float speed) {
    vec2 turn = vec2(cos(time * speed), sin(time * speed));
    vec3 p = vec3(point.x * turn.x - point.z * turn.y, point.y, point.x * turn.y + point.z * turn.x) + 7.0;
    return (Noise(p.xy) + Noise(p.yz + 3.0) + Noise(p.zx + 5.0)) / 3.0;
}

void Paint(inout Surface s) {
    s.albedo = mix(_Lowland.rgb, _Highland.rgb, Edge(0.52, OverBall(s.local * 1.5, 0.2)));
    s.albedo = mix(s.albedo, vec3(1.0), 0.75 * Edge(0.68, OverBall(s.local * vec3(1.6, 3.2, 1.6), 0.32)));
    s.emission = _Lowland.rgb * 0.6 * pow(1.0 - abs(dot(s.normal, s.toEye)), 3.0);
    s.glow = 0.25;
}
