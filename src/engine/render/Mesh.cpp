#include "engine/render/Mesh.h"

namespace stickworks {
namespace {

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)), indices(std::move(indices)), bounds(BoundsOf(this->vertices)) {}

}  // namespace stickworks
