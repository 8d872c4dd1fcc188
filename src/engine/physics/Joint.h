#pragma once

#include <variant>

#include "engine/physics/RigidBody.h"

namespace stickworks {

namespace detail {
class Link;
}

/// Turns about one axis, between two angles.
struct Hinge {
    Vector3 axis = FORWARD;
    float min = -180;
    float max = 180;
};

/// Lets an axis swing away from its rest by up to one angle, and twist about itself by up to another.
struct BallSocket {
    Vector3 axis = UP;
    float swing = 90;
    float twist = 30;
};

/// Hangs the body of its object from another body, by the object's origin. Axes are the object's own, and limits count
/// from the pose in which the two are first active. The two never collide.
///
/// A ragdoll's limbs are best made children of the body that they hang from, so that placing its root places it all.
class Joint : public Attachment {
public:
    using Freedom = std::variant<Hinge, BallSocket>;

    /// The holder lives at least as long as the joint.
    Joint(RigidBody& holder, const Freedom& freedom) : holder(holder), freedom(freedom) {}

protected:
    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::Simulation;

    RigidBody* body = nullptr;
    RigidBody& holder;
    Freedom freedom;
    /// The object's pose at rest, in the holder's space.
    Vector3 restPosition;
    Quaternion restRotation;
    std::shared_ptr<detail::Link> link;
};

}  // namespace stickworks
