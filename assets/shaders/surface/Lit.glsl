// The paint of the vertices under the scene's light.

// Brightens it, as on a sign whose price the player can pay.
NUMBER(_Additive, 0.0)

void Paint(inout Surface s) {
    s.emission = (0.4 * s.albedo + 0.15) * _Additive;
}
