#include "engine/physics/detail/Shapes.h"

#include <btBulletCollisionCommon.h>

namespace stickworks::detail {
namespace {

constexpr float THINNEST = 1e-3f;

/// The share of the way between two points of a solid's own space at which it is entered; 0 when it is not.
float EntryShare(const Solid& solid, const btVector3& from, const btVector3& to) {
    if (solid.radius == 0) {
        const btVector3 corner = ToBullet(glm::max(solid.core, THINNEST));
        btScalar share = 1;
        btVector3 normal;
        return btRayAabb(from, to, -corner, corner, share, normal) ? share : 0;
    }
    const auto at = [](const btVector3& point) { return btTransform(btQuaternion::getIdentity(), point); };
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(at(from), at(to), &object, MakeShape(solid).get(), btTransform::getIdentity(),
                                    result);
    return result.hasHit() ? result.m_closestHitFraction : 0;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
    if (solid.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(solid.core, THINNEST)));
    if (solid.core.y == 0) return std::make_unique<btSphereShape>(solid.radius);
    return std::make_unique<btCapsuleShape>(solid.radius, solid.core.y * 2);
}

btTransform PoseOf(const Solid& solid, const Transform& transform) {
    return btTransform(ToBullet(transform.Rotation()),
                       ToBullet(transform.Position() + transform.Rotation() * solid.center));
}

std::optional<float> DistanceAlong(const Ray& ray, const Solid& solid, const Transform& transform) {
    const float reach = glm::length(solid.HalfSize());
    const btTransform pose = PoseOf(solid, transform);
    const Vector3 center = FromBullet(pose.getOrigin());
    const float nearest = std::max(glm::dot(center - ray.origin, ray.direction), 0.f);
    if (!(glm::distance(ray.At(nearest), center) < reach)) return std::nullopt;

    // Only the stretch that passes the solid is tested, so that a ray of any length is as exact as a short one.
    const float start = std::max(nearest - 2 * reach, 0.f);
    const float end = nearest + 2 * reach;
    const float share = EntryShare(solid, pose.invXform(ToBullet(ray.At(start))), pose.invXform(ToBullet(ray.At(end))));
    if (share <= 0) return std::nullopt;
    return Lerp(start, end, share);
}

}  // namespace stickworks::detail
