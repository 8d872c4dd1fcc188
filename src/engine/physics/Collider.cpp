/*
 * Turns a collider's size and its object's transform into a solid at world scale, and keeps live
 * colliders listed in the scene's PhysicsWorld by layer. Each layer's list is sorted and searched
 * by `life`, a number given on enabling, so it must not change while the collider is listed. What
 * may change the choice of a body's shape also marks that shape as unsettled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Simulation.h"

namespace stickworks {

void Collider::SetTrigger(bool value) {
    // One that is not live needs no notice, as OnEnable gives it.
    if (value != trigger && IsLive()) UnsettleBodyShape();
    trigger = value;
}

void Collider::SetSurface(float newFriction, float newBounciness) {
    friction = newFriction;
    bounciness = newBounciness;
}

Solid Collider::GetSolid() const {
    const Vector3& scale = GetTransform().WorldScale();
    // Sizes take the scale without its sign, while the centre keeps the sign and so moves to the
    // mirrored side.
    Solid solid = Scaled(glm::abs(scale));
    solid.center = center * scale;
    return solid;
}

Bounds Collider::WorldBounds() const {
    const Solid solid = GetSolid();
    const Bounds core = Bounds{solid.center, solid.core * 2.f}.Transformed(glm::mat4_cast(GetTransform().Rotation()));
    // The radius reaches equally far in every direction, so it is left out of the turning and
    // added afterwards, once for each side.
    return {GetTransform().Position() + core.center, core.size + solid.radius * 2};
}

void Collider::OnEnable() {
    PhysicsWorld& world = GetScene().Service<PhysicsWorld>();
    life = ++world.livesBegun;
    world.colliders.Add(*this);
    // The newest, so it goes last.
    world.layerColliders[LayerIndex(Object().layer)].push_back(this);
    UnsettleBodyShape();
}

void Collider::OnDisable() {
    PhysicsWorld& world = GetScene().Service<PhysicsWorld>();
    world.colliders.Remove(*this);
    // Has to come before `life` is cleared, since the list is searched by it.
    Unlist(world.layerColliders[LayerIndex(Object().layer)]);
    life = 0;
    proxy.reset();
    UnsettleBodyShape();
}

void Collider::OnLayerChanged(Layer before) {
    if (!IsLive()) return;
    PhysicsWorld& world = GetScene().Service<PhysicsWorld>();
    Unlist(world.layerColliders[LayerIndex(before)]);
    std::vector<Collider*>& list = world.layerColliders[LayerIndex(Object().layer)];
    // Keeps the list sorted: a life of 4 joining 2, 3 and 7 goes in before the 7.
    list.insert(std::ranges::upper_bound(list, life, {}, &Collider::life), this);
    if (proxy) world.simulation->Follow(Object().layer);
}

void Collider::Unlist(std::vector<Collider*>& list) const {
    const auto place = std::ranges::lower_bound(list, life, {}, &Collider::life);
    if (place != list.end() && *place == this) list.erase(place);
}

void Collider::UnsettleBodyShape() const {
    if (RigidBody* body = Object().Get<RigidBody>()) body->shapeSettled = false;
}

Solid BoxCollider::Scaled(const Vector3& scale) const {
    return {.core = size * scale * 0.5f};
}

Solid SphereCollider::Scaled(const Vector3& scale) const {
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Solid CapsuleCollider::Scaled(const Vector3& scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Radius 0.5 and height 2 at scale 1 leave a core of 2 / 2 - 0.5 = 0.5 each way. A height
    // under two radii leaves 0, which is a sphere.
    return {.core = UP * std::max(height * scale.y / 2 - scaledRadius, 0.f), .radius = scaledRadius};
}

}  // namespace stickworks
