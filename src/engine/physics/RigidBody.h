#pragma once

#include "engine/scene/Scene.h"

namespace stickworks {

/// The axes of the world along and about which a body may not move.
struct Constraints {
    glm::bvec3 position{false};
    glm::bvec3 rotation{false};
};

/// Lets physics move its object. The game may still place the object, or move its parent: the body goes on from there.
/// Everything may be set while the body is not live.
class RigidBody : public Attachment {
public:
    explicit RigidBody(float mass = 1);

    /// A kinematic body is moved only by the game, and pushes what is in its way.
    void SetKinematic(bool value);
    bool IsKinematic() const;
    void SetConstraints(const Constraints& value);
    void SetDamping(float linear, float angular);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& value);
    /// In radians a second.
    void SetAngularVelocity(const Vector3& value);
    void AddImpulse(const Vector3& impulse);
    /// However hard it is spun, a body turns no faster than about once a second.
    void AddTorqueImpulse(const Vector3& impulse);
};

}  // namespace stickworks
