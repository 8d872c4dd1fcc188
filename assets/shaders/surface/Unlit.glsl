// The paint of the vertices, whatever the light.

void Paint(inout Surface s) {
    s.glow = 1.0;
}
