#pragma once

#include <array>

#include "engine/physics/Joint.h"
#include "engine/physics/detail/Proxy.h"

namespace stickworks::detail {

/// Bullet's side of a PhysicsWorld. Bodies, colliders and joints are plain data that the game writes at will; each step
/// brings Bullet's world into line with them, runs it, and copies the result back. Only the movers, and the colliders
/// on layers that they collide with, are ever in that world.
class Simulation {
public:
    Simulation(const std::array<std::vector<Collider*>, 32>& layerColliders, std::vector<RigidBody*>& bodies,
               Roster<Joint>& joints);

    void SetCollidesWith(Layer layer, LayerMask others);
    void SetGravity(const Vector3& value);
    void Step(float deltaTime);
    /// A collider that has a proxy has come to a layer: the next step must look at it there.
    void Follow(Layer layer) { proxied = proxied | LayerMask{layer}; }

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    /// One side of a contact.
    struct Party {
        std::uint64_t life;
        Collider* collider;
        bool mover;

        bool IsPresent() const;
    };

    /// Ordered by the lives of its parties, the older first.
    struct Contact {
        Party first;
        Party second;

        auto Lives() const { return std::pair(first.life, second.life); }
    };

    struct Mover {
        RigidBody* body;
        /// How many ancestors its object has.
        int depth;
    };

    void Update(std::shared_ptr<Proxy>& proxy, const Proxy::Recipe& recipe, float deltaTime);
    Proxy::Recipe RecipeFor(SceneObject& object, Collider* collider, float mass) const;
    /// Answers the layers that the movers collide with.
    LayerMask UpdateMovers(float deltaTime);
    void UpdateObstacles(LayerMask layers, float deltaTime);
    void UpdateLinks(float deltaTime);
    static void LoadMotion(RigidBody& body);

    int SubstepsFor(float deltaTime) const;
    void GatherContacts(std::vector<Contact>& contacts);
    void PlaceMovers();
    static void Announce(const Contact& contact);

    const std::array<std::vector<Collider*>, 32>& layerColliders;
    std::vector<RigidBody*>& bodies;
    Roster<Joint>& joints;
    std::array<LayerMask, 32> collidesWith;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    /// Those of the present step.
    std::vector<Mover> movers;
    /// The layers of every collider that has a proxy, and perhaps others.
    LayerMask proxied;
    /// Those that the present step looks at.
    std::vector<Collider*> obstacles;
    /// Those of the last step, in order.
    std::vector<Contact> touching;
};

}  // namespace stickworks::detail
