/*
 * Fills in what a mesh derives from its vertices and indices, and picks the coarser copy that
 * stands in for it on the screen or in the shadow map.
 */
#include "engine/render/Mesh.h"

#include "engine/core/SpeedTricks.h"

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

// The bounds are taken from the member, as the parameter has been moved from by then. The default
// markedFrom is cut down to the number of indices, which means no markings.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<LowDetail> lowDetails,
           std::size_t markedFrom)
    : vertices(std::move(vertices)),
      indices(std::move(indices)),
      bounds(BoundsOf(this->vertices)),
      lowDetails(std::move(lowDetails)),
      markedFrom(std::min(markedFrom, this->indices.size())) {}

const MeshRef& Mesh::ForScale(const MeshRef& self, float pixelsPerUnit) const {
    const LowDetail* chosen = nullptr;
    // The last match wins, so the order from fine to coarse matters: with limits of 40 and 10, a
    // scale of 5 picks the second copy.
    for (const LowDetail& coarser : lowDetails) {
        if (speedTricks.coarserCopies && pixelsPerUnit < coarser.belowPixelsPerUnit) chosen = &coarser;
    }
    return chosen ? chosen->mesh : self;
}

const MeshRef& Mesh::ForShadow(const MeshRef& self) const {
    return lowDetails.empty() ? self : lowDetails.back().mesh;
}

}  // namespace stickworks
