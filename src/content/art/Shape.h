#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace stickworks {

/// A mesh in the making. Every step gives a new shape, so that a model reads as a description:
///
///     Shape Stool() {
///         return Cylinder(0.3f, 0.1f).At(0, 0.5f, 0).Painted(Palette::RED).Glossy() +
///                Rod({0.25f, 0, 0}, {0.15f, 0.5f, 0}, 0.04f).Around(3).Painted(Palette::STEEL);
///     }
///
/// The solids to start from are in Solids.h.
class [[nodiscard]] Shape {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

    Shape At(const Vector3& offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// About the origin.
    Shape Turned(const Quaternion& rotation) const;
    Shape Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
    /// A negative factor mirrors it.
    Shape Scaled(const Vector3& factors) const;
    Shape Scaled(float factor) const { return Scaled(ONE * factor); }

    /// Itself and its mirror image across the plane to which the axis is normal.
    Shape Mirrored(const Vector3& axis = RIGHT) const;
    /// So many copies, evenly round an axis through the origin.
    Shape Around(int count, const Vector3& axis = UP) const;
    /// So many copies a step apart, with the middle of the row where the shape was.
    Shape InRow(int count, const Vector3& step) const;

    Shape Painted(const Color& color) const;
    /// From one colour at its lowest point to another at its highest.
    Shape Shaded(const Color& bottom, const Color& top) const;
    Shape Glossy(float gloss = 0.8f) const;
    Shape Glowing(float glow = 1) const;
    /// Keeps its own paint whatever the material's colour.
    Shape Untinted() const;
    /// Moves with one bone of a skeleton.
    Shape OnBone(int bone) const;
    /// Any other change, vertex by vertex.
    Shape With(const std::function<void(Vertex&)>& change) const;
    /// Every triangle flat, as rock and crystal are.
    Shape Faceted() const;

    MeshRef ToMesh() const;

    /// For the makers of solids. The triangle faces the way its vertices' normals point; one without area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a sheet of rows of vertices, each row joined to the next.
    void AddSheet(int rows, int columns, const std::function<Vertex(int row, int column)>& vertexAt);
};

}  // namespace stickworks
