// Covers its rectangle but for a round hole: none at a cut-off of 0, out to the corners at 1.

uniform vec4 _CutOff;

#ifdef VERTEX
void main() {
    PassCorner();
    // Wide open, it costs no pixels.
    if (_CutOff.x >= 1.0) gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
}
#else
void main() {
    float pixelSize = length(dFdx(place));
    pixel = tint * clamp((length(place) - _CutOff.x) / pixelSize + 1.0, 0.0, 1.0);
}
#endif
