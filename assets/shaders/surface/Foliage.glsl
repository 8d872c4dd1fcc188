// A plant in gusts that run across the land. Its foot is at the mesh's y = 0. Its shadow stands still: a few hundredths
// of a unit of bending would not show in it.

// How far it bends, for each unit of height.
NUMBER(_Sway, 0.03)

void Sway(inout Surface s) {
    float phase = time * 1.6 + 0.7 * s.world.x + 0.4 * s.world.z;
    s.world.xz += vec2(sin(phase) + 0.35 * sin(2.3 * phase), 0.4 * cos(0.8 * phase)) * _Sway * s.local.y;
}

void Paint(inout Surface s) {}
