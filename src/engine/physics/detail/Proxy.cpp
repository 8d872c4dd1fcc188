/*
 * Keeps a Bullet body and a game object in line, both ways. The constructor builds the body and
 * enters it in the world; FollowObject then carries the object's pose to it, and PlaceObject
 * carries a mover's pose back. Both record the transform's revision, so that a pose written by
 * PlaceObject is not taken for a move by the game.
 */
#include "engine/physics/detail/Proxy.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Shapes.h"

namespace stickworks::detail {

Proxy::Proxy(btDiscreteDynamicsWorld& world, const Recipe& recipe)
    : btRigidBody(0, nullptr, nullptr),
      recipe(recipe),
      world(world),
      shape(MakeShape(recipe.solid)),
      pushes(!IsMover() && recipe.object->Get<RigidBody>()),
      revision(recipe.object->transform.Revision()) {
    btVector3 inertia;
    shape->calculateLocalInertia(recipe.mass, inertia);
    setCollisionShape(shape.get());
    setMassProps(recipe.mass, inertia);
    setCenterOfMassTransform(PoseOf(recipe.solid, recipe.object->transform));
    setFriction(recipe.friction);
    setRestitution(recipe.bounciness);
    // The gyroscopic force would turn a body about the axes that are frozen.
    setFlags(0);
    m_checkCollideWith = true;

    // Static, so that Bullet lets it sleep; kinematic as well, so that its velocity is heeded.
    if (!IsMover()) setCollisionFlags(CF_STATIC_OBJECT | CF_KINEMATIC_OBJECT);
    if (recipe.trigger) setCollisionFlags(getCollisionFlags() | CF_NO_CONTACT_RESPONSE);
    if (IsMover()) setActivationState(DISABLE_DEACTIVATION);
    // Comes after the flags, which Bullet reads here: a static body is put to sleep, a mover gets
    // the world's gravity.
    world.addRigidBody(this);
}

Proxy::~Proxy() {
    world.removeRigidBody(this);
}

void Proxy::FollowObject(float deltaTime) {
    const Transform& transform = recipe.object->transform;
    btVector3 velocity(0, 0, 0);
    btVector3 angularVelocity(0, 0, 0);
    if (std::exchange(revision, transform.Revision()) != transform.Revision()) {
        const btTransform pose = PoseOf(recipe.solid, transform);
        // Needs the old pose, so it precedes the move: 0.2 units in 0.02 s make a speed of 10.
        if (pushes) btTransformUtil::calculateVelocity(getWorldTransform(), pose, deltaTime, velocity, angularVelocity);
        setCenterOfMassTransform(pose);
        // The world refreshes the bounds of active bodies only, and a static one sleeps.
        world.updateSingleAabb(this);
    }
    if (!pushes) return;
    // Also writes zero once the object rests, or its last velocity would keep pushing.
    setLinearVelocity(velocity);
    setAngularVelocity(angularVelocity);
}

void Proxy::PlaceObject() {
    Transform& transform = recipe.object->transform;
    const Quaternion rotation = FromBullet(getOrientation());
    // Undoes PoseOf: with a solid centred at (0, 1, 0) and no turn, a body at y = 3 puts the
    // object at y = 2.
    transform.SetPose(FromBullet(getCenterOfMassPosition()) - rotation * recipe.solid.center, rotation);
    revision = transform.Revision();
}

bool Proxy::checkCollideWithOverride(const btCollisionObject* other) const {
    // Bullet asks both sides.
    return !Spares(Of(other));
}

bool Proxy::Spares(const Proxy& other) const {
    const bool rides = !IsMover() && recipe.object->transform.IsUnder(other.recipe.object->transform);
    return rides || std::ranges::find(holders, other.recipe.object) != holders.end();
}

}  // namespace stickworks::detail
