#pragma once

#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/Collider.h"

/// Between the engine's geometry and Bullet's. Bullet's formulas are those of GLM, so handedness needs no care.
namespace stickworks::detail {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// About the origin, and never quite flat.
std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid);
/// Where the centre of an object's solid is in the world, and how it is turned.
btTransform PoseOf(const Solid& solid, const Transform& transform);
/// How far a ray of unit direction runs before it enters an object's solid.
std::optional<float> DistanceAlong(const Ray& ray, const Solid& solid, const Transform& transform);

}  // namespace stickworks::detail
