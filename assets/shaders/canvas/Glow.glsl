// A burst of light: its tint in the middle, thinning toward the corners, so that even at its brightest what is behind
// still shows at the edges.

uniform vec4 _Edge;

#ifdef VERTEX
void main() {
    PassCorner();
}
#else
void main() {
    pixel = tint * mix(1.0, _Edge.x, smoothstep(0.25, 1.0, length(place)));
}
#endif
