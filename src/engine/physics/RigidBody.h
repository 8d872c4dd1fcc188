#pragma once

#include "engine/physics/Collider.h"

namespace stickworks {

/// The axes of the world along and about which a body may not move.
struct Constraints {
    glm::bvec3 position{false};
    glm::bvec3 rotation{false};
};

/// Keeps a body in the upright plane that faces the z axis.
inline constexpr Constraints IN_XY_PLANE{.position = {false, false, true}, .rotation = {true, true, false}};

/// Lets physics move its object. The game may still place the object, or move its parent: the body goes on from there.
/// Everything may be set while the body is not live. It comes to rest when it stops being live or turns kinematic.
class RigidBody : public Attachment {
public:
    explicit RigidBody(float mass = 1) : mass(mass) {}

    /// A kinematic body is moved only by the game, and pushes what is in its way.
    void SetKinematic(bool value);
    void SetConstraints(const Constraints& value) { constraints = value; }
    /// Rates a second: at 1, a speed falls to about a third in a second.
    void SetDamping(float linear, float angular);

    Vector3 Velocity() const { return motion.velocity; }
    void SetVelocity(const Vector3& value) { motion.velocity = value; }
    /// In radians a second.
    void SetAngularVelocity(const Vector3& value) { motion.angularVelocity = value; }
    void AddImpulse(const Vector3& impulse) { motion.velocity += impulse / mass; }
    /// However hard it is spun, a body turns no faster than about once a second.
    void AddTorqueImpulse(const Vector3& impulse) { motion.torqueImpulse += impulse; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class detail::Simulation;

    struct Motion {
        Vector3 velocity;
        Vector3 angularVelocity;
        /// Waits for the next step, which knows the body's shape.
        Vector3 torqueImpulse;
    };

    void Halt();
    /// Puts it on its world's list of the bodies that a step visits, or takes it off.
    void SetStepped(bool value);

    float mass;
    bool kinematic = false;
    Constraints constraints;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    Motion motion;
    std::shared_ptr<detail::Proxy> proxy;
    /// The collider that shapes it, kept until a collider of its object becomes live, stops being live or turns into
    /// a trigger or out of one.
    Collider* shape = nullptr;
    bool shapeSettled = false;
    /// Greater for a body that became live later.
    std::uint64_t rank = 0;
};

}  // namespace stickworks
