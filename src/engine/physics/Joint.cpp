/*
 * Records the object's pose relative to its holder on creation, and lists the joint with the
 * physics world while it is live. Disabling also drops its link.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace stickworks {

void Joint::OnAttach() {
    body = &Object().GetOrAdd<RigidBody>();
}

void Joint::OnCreate() {
    restPosition = holder.GetTransform().InverseTransformPoint(GetTransform().Position());
    // For a unit quaternion the conjugate is the inverse.
    restRotation = glm::conjugate(holder.GetTransform().Rotation()) * GetTransform().Rotation();
}

void Joint::OnEnable() {
    GetScene().Service<PhysicsWorld>().joints.Add(*this);
}

void Joint::OnDisable() {
    GetScene().Service<PhysicsWorld>().joints.Remove(*this);
    link.reset();
}

}  // namespace stickworks
