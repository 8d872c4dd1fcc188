// A burst of light: its tint, thinned to _Edge.y in the middle and to _Edge.x toward the corners, so that even at its
// brightest what is behind still shows through it.

uniform vec4 _Edge;

#ifdef VERTEX
void main() {
    PassCorner();
}
#else
void main() {
    pixel = tint * mix(_Edge.y, _Edge.x, smoothstep(0.0, 1.0, length(place)));
}
#endif
