// Rubber with chevrons that point along the mesh's z, and keep pace with the batteries as "_Offset" falls.

NUMBER(_Offset, 0.0)

void Paint(inout Surface s) {
    float along = s.local.z + _Offset / 0.9 + abs(s.local.x) * 0.8;
    float chevron = Edge(0.3, abs(fract(along / 0.6) - 0.5));
    s.albedo = mix(Rgb(0x39456E), Rgb(0x6375AD), chevron);
    s.gloss = 0.1;
}
