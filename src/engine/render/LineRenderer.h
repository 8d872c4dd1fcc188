#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace stickworks {

/// Shows a round cable through a list of points, which the game may also use as a path.
class LineRenderer : public Renderer {
public:
    /// The points are in the object's own space. Corners are rounded off, and uv.y is the distance along it.
    LineRenderer(std::vector<Vector3> points, float width, MaterialRef material);

    int PointCount() const { return static_cast<int>(points.size()); }
    Vector3 WorldPoint(int index) const { return GetTransform().TransformPoint(points[index]); }

private:
    std::vector<Vector3> points;
};

}  // namespace stickworks
