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

/// Triangles that never change once they are made. The front of a triangle (a, b, c) faces cross(b - a, c - a).
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex> vertices;
    const std::vector<std::uint32_t> indices;
    const Bounds bounds;
};

/// Renderers that share a mesh and a material are drawn together.
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace stickworks
