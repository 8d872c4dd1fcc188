// A meter or a battery that fills with charge. Vertices without tint, such as a battery's cap, keep their paint.

NUMBER(_FillAmount, 0.0)
// It fills along the mesh's y from _Bottom to _Top; or, when _AlongUv is 1, along uv.y between the same two.
NUMBER(_Bottom, 0.0)
NUMBER(_Top, 1.0)
NUMBER(_AlongUv, 0.0)
COLOR(_FullColor, 0x52E06B)
COLOR(_EmptyColor, 0x2B3557)

void Paint(inout Surface s) {
    float height = (mix(s.local.y, s.uv.y, _AlongUv) - _Bottom) / (_Top - _Bottom);
    // A level face at either end is wholly empty or wholly full.
    float full = _FillAmount <= 0.0 ? 0.0 : _FillAmount >= 1.0 ? 1.0 : 1.0 - Edge(_FillAmount, height);
    float brim = _FillAmount < 1.0 ? smoothstep(-0.15, 0.0, height - _FillAmount) : 0.0;
    s.albedo = mix(s.albedo, mix(_EmptyColor.rgb, _FullColor.rgb + 0.25 * brim, full), s.tint);
    s.glow = max(s.glow, 0.45 * full * s.tint);
}
