/*
 * Measures the solids that the art code makes and compares them with volumes worked out by
 * formula, which a hole or an inward face would upset.
 */
#include <gtest/gtest.h>

#include "content/art/Solids.h"

namespace stickworks {
namespace {

/// Right only for a surface that is closed and faces outward everywhere.
float Volume(const Shape& shape) {
    // Each triangle spans a tetrahedron with the origin, whose volume a · (b × c) / 6 is signed by
    // the way the triangle faces.
    float volume = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int k) { return shape.vertices[shape.indices[i + k]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Solids, AreClosedAndFaceOutward) {
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::tuple<const char*, Shape, float> cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"mirrored box", Box(ONE).At(2, 0, 0).Mirrored(), 2},
        {"rounded box", RoundedBox({1, 2, 3}, 0.05f), 6},
        {"sphere", Sphere(1, 48), 4 * PI / 3},
        {"torus", Torus(2, 0.5f, 48, 32), PI * PI},
        {"cylinder", Cylinder(1, 2, 0.05f, 48), 2 * PI},
        {"cone", Cone(1, 0, 3, 48), PI},
        {"slab", Slab({2, 1, 3}, 0.1f), 6},
        {"concave outline", Extrude(ell, 1, 0.02f), 3},
        {"star", Extrude(Star(4, 2, 1), 1), 4 * std::sqrt(2.f)},
        {"bent tube", Sweep(Rounded({{0, 0, 0}, {0, 50, 0}, {50, 50, 0}}, 2), 1, 48), 100 * PI},
    };
    for (const auto& [name, shape, volume] : cases) {
        // Moved off the origin, because a face in a plane through it adds nothing and could be
        // missing unnoticed. The 2% covers facets and rounded edges: the tube's bend shortens 100
        // to 100 - 4 + PI, about 99.14.
        EXPECT_NEAR(Volume(shape.At(3, 4, 5)), volume, volume * 0.02f) << name;
    }
}

}  // namespace
}  // namespace stickworks
