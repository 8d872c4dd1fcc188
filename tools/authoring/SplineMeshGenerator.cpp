/*
 * Sweeps a profile curve along a spline to make a mesh, and writes meshes as OBJ text.
 * GenerateMeshData places rings of vertices, joins neighbouring rings with triangles and then has
 * the normals recomputed from those.
 */
#include "authoring/SplineMeshGenerator.h"

#include <fmt/format.h>

#include "framework/runtime/SplineMeshComponent.h"

namespace stickworks {
namespace {

/// Gives every vertex the mean direction of the triangles that meet there.
void RecomputeNormals(std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    std::vector<Vector3> sums(vertices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return vertices[indices[i + k]].position; };
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the sum.
        for (std::size_t k = 0; k < 3; ++k)
            sums[indices[i + k]] += glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A zero sum has no direction and would normalize to NaN, so such a vertex keeps the
        // normal from its ring.
        if (sums[i] != Vector3()) vertices[i].normal = glm::normalize(sums[i]);
    }
}

}  // namespace

MeshRef SplineMeshGenerator::GenerateMeshData(const SplineMeshComponent& path) const {
    if (path.nodes.empty()) return nullptr;

    std::vector<Vertex> vertices;
    const auto placeRing = [&](const NodePoint& point) {
        for (const Curve::Key& key : shape.keys) {
            const Vector3 onProfile{(key.time - 0.5f) * splineWidth, key.value * splineHeight, 0};
            vertices.push_back(
                {point.position + point.rotation * onProfile, point.rotation * UP, {key.time - 0.5f, 0.5f}});
        }
    };
    // Stops short of the end, which gets its own ring below: a length of 2.5 at a density of 1
    // gives rings at 0, 1, 2 and 2.5. The density must be above zero for the loop to end.
    for (int ring = 0; ring * splineDensity < path.totalDistance; ++ring) {
        const float distance = ring * splineDensity;
        placeRing(path.GetPoint(distance, UP * forwardShape.Evaluate(distance)));
    }
    placeRing(path.GetPoint(path.totalDistance));

    std::vector<std::uint32_t> indices;
    const auto ringSize = static_cast<std::uint32_t>(shape.keys.size());
    for (std::uint32_t a = 0, b = ringSize; b < vertices.size(); ++a, ++b) {
        // The last vertex of a ring has no neighbour to its right. With three to a ring, a = 0
        // gives 0, 3, 1 and 3, 4, 1, while a = 2 is skipped.
        if ((a + 1) % ringSize != 0) indices.insert(indices.end(), {a, b, a + 1, b, b + 1, a + 1});
    }
    RecomputeNormals(vertices, indices);
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::string ToObj(const Mesh& mesh) {
    std::string text;
    const auto out = std::back_inserter(text);
    for (const Vertex& vertex : mesh.vertices) {
        fmt::format_to(out, "v {} {} {}\n", -vertex.position.x, vertex.position.y, vertex.position.z);
        fmt::format_to(out, "vt {} {}\n", vertex.uv.x, vertex.uv.y);
        fmt::format_to(out, "vn {} {} {}\n", -vertex.normal.x, vertex.normal.y, vertex.normal.z);
    }
    // OBJ counts from 1, and one number serves all three lists because each vertex wrote one line
    // to each.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Backwards, since the mirror turns every triangle over.
        fmt::format_to(out, "f {2}/{2}/{2} {1}/{1}/{1} {0}/{0}/{0}\n", mesh.indices[i] + 1, mesh.indices[i + 1] + 1,
                       mesh.indices[i + 2] + 1);
    }
    return text;
}

}  // namespace stickworks
