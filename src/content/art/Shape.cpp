/*
 * Edits meshes as plain lists of vertices and triangle indices. Most steps copy the shape through
 * With and change each vertex, while copies in rings, rows and mirrors are joined with +=. Three
 * indices in a row make a triangle, and their order must agree with the normals, which scaling and
 * AddTriangle see to.
 */
#include "content/art/Shape.h"

#include <ranges>

namespace stickworks {

Shape& Shape::operator+=(const Shape& other) {
    // Taken before the vertices are added: with 4 already here, the other shape's index 2 becomes
    // 6.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Shape Shape::At(const Vector3& offset) const {
    return With([&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(const Quaternion& rotation) const {
    return With([&](Vertex& vertex) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    });
}

Shape Shape::Scaled(const Vector3& factors) const {
    Shape scaled = With([&](Vertex& vertex) {
        vertex.position *= factors;
        // Dividing keeps normals upright on a surface that is stretched unevenly: under (2, 1, 1)
        // a slope's normal (1, 1, 0) leans to (0.5, 1, 0) before it is normalized. No factor may
        // be 0.
        vertex.normal = glm::normalize(vertex.normal / factors);
    });
    // One or three negative factors turn the triangles inside out. Reversing the whole list turns
    // each back: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    if (factors.x * factors.y * factors.z < 0) std::ranges::reverse(scaled.indices);
    return scaled;
}

Shape Shape::Mirrored(const Vector3& axis) const {
    // An axis of (1, 0, 0) gives the factors (-1, 1, 1). It has to be a unit axis of the
    // coordinate system, since scaling cannot mirror across a slanted plane.
    return *this + Scaled(ONE - axis * 2.f);
}

Shape Shape::Around(int count, const Vector3& axis) const {
    Shape ring;
    // Three copies stand at 0, 120 and 240 degrees; the full turn is left out, as it would cover
    // the first.
    for (int i = 0; i < count; ++i) ring += Turned(AngleAxis(360.f * i / count, axis));
    return ring;
}

Shape Shape::InRow(int count, const Vector3& step) const {
    Shape row;
    // Three copies stand at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
    for (int i = 0; i < count; ++i) row += At(step * (i - (count - 1) / 2.f));
    return row;
}

Shape Shape::Painted(const Color& color) const {
    return With([&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::Shaded(const Color& bottom, const Color& top) const {
    const auto heights = std::ranges::minmax(vertices | std::views::transform([](auto& v) { return v.position.y; }));
    // The floor avoids a division by zero for a flat shape, which takes the bottom colour. There
    // must be at least one vertex.
    const float span = std::max(heights.max - heights.min, 1e-6f);
    return With([&](Vertex& vertex) { vertex.color = Lerp(bottom, top, (vertex.position.y - heights.min) / span); });
}

Shape Shape::Glossy(float gloss) const {
    return With([&](Vertex& vertex) { vertex.gloss = gloss; });
}

Shape Shape::Glowing(float glow) const {
    return With([&](Vertex& vertex) { vertex.glow = glow; });
}

Shape Shape::Untinted() const {
    return With([](Vertex& vertex) { vertex.tint = 0; });
}

Shape Shape::OnBone(int bone) const {
    // Fills every bone slot alike. The number is kept in 8 bits, so 255 is the highest.
    return With([&](Vertex& vertex) { vertex.bones.fill(static_cast<std::uint8_t>(bone)); });
}

Shape Shape::With(const std::function<void(Vertex&)>& change) const {
    Shape changed = *this;
    std::ranges::for_each(changed.vertices, change);
    return changed;
}

Shape Shape::Faceted() const {
    Shape faceted;
    // A vertex holds one normal, so each triangle gets three vertices of its own: 12 triangles
    // make 36.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        std::array corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        const Vector3 normal = glm::normalize(
            glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position));
        for (Vertex& corner : corners) {
            corner.normal = normal;
            faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
            faceted.vertices.push_back(corner);
        }
    }
    return faceted;
}

MeshRef Shape::ToMesh() const {
    return std::make_shared<const Mesh>(vertices, indices);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 facing =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    if (glm::length(facing) < 1e-7f) return;
    // The normals must be set before this call, for they decide which way round the corners go.
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Shape::AddSheet(int rows, int columns, const std::function<Vertex(int, int)>& vertexAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(vertexAt(row, column));
            if (row == 0 || column == 0) continue;
            // Two triangles fill the cell between this vertex, the one before it and the two above
            // them. With 3 columns, vertex 4 gives 4 3 1 and 3 0 1.
            AddTriangle(here, here - 1, here - columns);
            AddTriangle(here - 1, here - columns - 1, here - columns);
        }
    }
}

}  // namespace stickworks
