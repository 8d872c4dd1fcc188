#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

/// A letter's shape as distances from its edge, from which it can be drawn sharp at any size and thickness.
struct DistanceField {
    /// Texels to the em.
    static constexpr float RESOLUTION = 64;
    /// How far from the edge, in texels, the values run out: 0 outside, half on the edge, 255 inside.
    static constexpr float REACH = 14;

    struct Edge {
        Vector2 from;
        Vector2 to;
    };

    /// Of the shape that the edges enclose, which are given in texels from the pen. Empty without edges.
    static DistanceField Around(std::span<const Edge> edges);

    glm::ivec2 size;
    /// Top row first.
    std::vector<std::uint8_t> texels;
    /// What it covers, in ems from the pen.
    Rect bounds;
};

}  // namespace stickworks
