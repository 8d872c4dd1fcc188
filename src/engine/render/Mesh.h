#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

/// A vertex carries its own paint and finish, so that a machine of many colours is one mesh and one draw.
struct Vertex {
    Vector3 position;
    Vector3 normal = UP;
    Vector2 uv;
    Color color{1};
    /// 0 is matte, 1 is polished.
    float gloss = 0.25f;
    /// 0 is lit by the scene, 1 shows its colour whatever the light.
    float glow = 0;
    /// 1 takes on the material's colour; 0 keeps its own paint, as the eyes on a coloured body do.
    float tint = 1;
    /// The two bones that move it, and the share of the second.
    std::array<std::uint8_t, 2> bones{};
    float boneBlend = 0;
};

class Mesh;

/// A coarser copy of a mesh, drawn in its place where the detail would not show. It moves with the same bones.
struct LowDetail {
    std::shared_ptr<const Mesh> mesh;
    /// It stands in where a unit of the world at the mesh's depth spans fewer pixels than this on the screen.
    float belowPixelsPerUnit = 0;
};

/// Triangles that never change once they are made. The front of a triangle (a, b, c) faces cross(b - a, c - a).
class Mesh {
public:
    /// The triangles from `markedFrom` on carry markings, as a head its face.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<LowDetail> lowDetails = {},
         std::size_t markedFrom = SIZE_MAX);

    const std::vector<Vertex> vertices;
    const std::vector<std::uint32_t> indices;
    const Bounds bounds;
    /// From the finest to the coarsest, which also stands in for it in the shadow map, where edges are soft.
    const std::vector<LowDetail> lowDetails;
    /// The first index of the triangles with markings, or the number of indices. A surface that paints markings only
    /// there, within `#ifdef MARKED`, draws them apart from the rest, which so are spared that code.
    const std::size_t markedFrom;

    bool HasMarkings() const { return markedFrom < indices.size(); }

    /// What to draw where a unit of the world spans so many pixels; itself unless a coarser copy will do.
    const std::shared_ptr<const Mesh>& ForScale(const std::shared_ptr<const Mesh>& self, float pixelsPerUnit) const;
    /// What to draw into the shadow map.
    const std::shared_ptr<const Mesh>& ForShadow(const std::shared_ptr<const Mesh>& self) const;
};

/// Renderers that share a mesh and a material are drawn together.
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace stickworks
