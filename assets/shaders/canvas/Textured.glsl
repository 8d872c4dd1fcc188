// Sprites, letters and plain rectangles alike, so that they share a draw call. The ramp leaves a sprite as it is, turns
// a letter's distances into an edge one pixel wide, and makes a rectangle solid.

#ifdef VERTEX
void main() {
    PassCorner();
}
#else
uniform sampler2D picture;

void main() {
    pixel = clamp(texture(picture, place) * ramp.x + ramp.y, 0.0, 1.0) * tint;
}
#endif
