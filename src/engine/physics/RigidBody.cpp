#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace stickworks {

void RigidBody::SetKinematic(bool value) {
    if (value && !kinematic) Halt();
    kinematic = value;
}

void RigidBody::SetDamping(float linear, float angular) {
    linearDamping = linear;
    angularDamping = angular;
}

void RigidBody::OnEnable() {
    GetScene().Service<PhysicsWorld>().bodies.Add(*this);
}

void RigidBody::OnDisable() {
    GetScene().Service<PhysicsWorld>().bodies.Remove(*this);
    Halt();
}

void RigidBody::Halt() {
    motion = {};
    proxy.reset();
}

}  // namespace stickworks
