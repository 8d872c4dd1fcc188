#include "engine/render/Frustum.h"

namespace stickworks {

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        return glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.size) / 2 + plane.w >= 0;
    });
}

}  // namespace stickworks
