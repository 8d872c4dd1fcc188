// A gradient up the picture, since a long lens sees too little of a dome to show one.

COLOR(_TopColor, 0x4FA8FF)
COLOR(_BottomColor, 0xD8F0FF)

void Paint(inout Surface s) {
    // A little grain hides the steps between shades.
    s.albedo = mix(_BottomColor.rgb, _TopColor.rgb, s.uv.y) + (Hash(s.uv * pictureSize) - 0.5) / 255.0;
    s.glow = 1.0;
}
