#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

/// The part of space that a camera, or the sun's shadow map, takes in.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// May also say yes for a box just outside one of its edges.
    bool Touches(const Bounds& box) const;
    /// Of the shape that it has in common with a box, some of them more than once.
    std::vector<Vector3> CornersOfOverlap(const Bounds& box) const;

private:
    /// Facing inwards: the low and the high one of each axis.
    std::array<Vector4, 6> planes;
};

}  // namespace stickworks
