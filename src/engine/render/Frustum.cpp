#include "engine/render/Frustum.h"

namespace stickworks {
namespace {

using Planes = std::array<Vector4, 6>;
/// The bits of an index say at which end of each axis its corner lies.
using Corners = std::array<Vector3, 8>;

Planes PlanesOf(const Bounds& box) {
    Planes planes;
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis][axis] = 1;
        planes[2 * axis].w = -box.Min()[axis];
        planes[2 * axis + 1][axis] = -1;
        planes[2 * axis + 1].w = box.Max()[axis];
    }
    return planes;
}

/// Each is where three of the planes meet.
Corners CornersOf(const Planes& planes) {
    Corners corners;
    for (int i = 0; i < 8; ++i) {
        const glm::dmat3x4 meeting(planes[i & 1], planes[2 + (i >> 1 & 1)], planes[4 + (i >> 2)]);
        corners[i] = -glm::transpose(meeting)[3] * glm::inverse(glm::dmat3(meeting));
    }
    return corners;
}

void AddPartInside(const Vector3& from, const Vector3& to, const Planes& planes, std::vector<Vector3>& ends) {
    float enters = 0;
    float leaves = 1;
    for (const Vector4& plane : planes) {
        const float start = glm::dot(plane, Vector4(from, 1));
        const float end = glm::dot(plane, Vector4(to, 1));
        if (start < 0 && end < 0) return;
        if (start < 0) enters = std::max(enters, start / (start - end));
        if (end < 0) leaves = std::min(leaves, start / (start - end));
    }
    if (enters <= leaves) ends.insert(ends.end(), {Lerp(from, to, enters), Lerp(from, to, leaves)});
}

void AddEdgesInside(const Corners& corners, const Planes& planes, std::vector<Vector3>& ends) {
    for (int i = 0; i < 8; ++i) {
        for (const int axisBit : {1, 2, 4}) {
            if (!(i & axisBit)) AddPartInside(corners[i], corners[i | axisBit], planes, ends);
        }
    }
}

/// How far a box reaches to the inner side of a plane: at most for a `side` of 1, at least for -1.
float Reach(const Bounds& box, const Vector4& plane, float side) {
    return glm::dot(plane, Vector4(box.center, 1)) + side * glm::dot(glm::abs(Vector3(plane)), box.size) / 2;
}

}  // namespace

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](const Vector4& plane) { return Reach(box, plane, 1) >= 0; });
}

std::vector<Vector3> Frustum::CornersOfOverlap(const Bounds& box) const {
    Corners corners;
    for (int i = 0; i < 8; ++i) corners[i] = box.Min() + box.size * Vector3(i & 1, i >> 1 & 1, i >> 2);
    if (std::ranges::all_of(planes, [&](const Vector4& plane) { return Reach(box, plane, -1) >= 0; })) {
        return {corners.begin(), corners.end()};
    }
    // A flat box has none of the thickness that an edge needs to be found inside it.
    const Bounds padded{box.center, box.size + 0.01f};
    std::vector<Vector3> ends;
    AddEdgesInside(corners, planes, ends);
    AddEdgesInside(CornersOf(planes), PlanesOf(padded), ends);
    return ends;
}

}  // namespace stickworks
