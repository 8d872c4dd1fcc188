/*
 * Keeps the world's list of stepped bodies in line with whether this one is live and kinematic,
 * sorted by a rank given on enabling. Halting clears the motion and the proxy together.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace stickworks {

void RigidBody::SetKinematic(bool value) {
    if (value && !kinematic) Halt();
    kinematic = value;
    // A body that has just turned kinematic lost its proxy in Halt and leaves the list; one that
    // was kinematic already stays while it has a proxy.
    if (IsLive()) SetStepped(!kinematic || proxy);
}

void RigidBody::SetDamping(float linear, float angular) {
    linearDamping = linear;
    angularDamping = angular;
}

void RigidBody::OnEnable() {
    rank = ++GetScene().Service<PhysicsWorld>().bodiesBegun;
    SetStepped(!kinematic);
}

void RigidBody::OnDisable() {
    SetStepped(false);
    Halt();
}

void RigidBody::Halt() {
    motion = {};
    proxy.reset();
}

void RigidBody::SetStepped(bool value) {
    std::vector<RigidBody*>& stepped = GetScene().Service<PhysicsWorld>().bodies;
    const auto place = std::ranges::lower_bound(stepped, rank, {}, &RigidBody::rank);
    const bool present = place != stepped.end() && *place == this;
    if (value && !present) stepped.insert(place, this);
    if (!value && present) stepped.erase(place);
}

}  // namespace stickworks
