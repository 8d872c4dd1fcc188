#pragma once

#include <array>
#include <vector>

#include "engine/physics/Collider.h"

namespace stickworks {

class Joint;
class RigidBody;

struct RaycastHit {
    /// Null when nothing was hit.
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

/// The bodies and colliders of one scene: `scene.Service<PhysicsWorld>()`. There is a contact only where a body that
/// is not kinematic takes part, and what no such body can touch costs nothing.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Every layer collides with every other until told otherwise. It holds both ways, and for triggers too.
    void SetCollidesWith(Layer layer, LayerMask others);
    void SetGravity(const Vector3& value);

    /// The nearest hit. Ray casts see the transforms as they are now, not as they were at the last step. A ray that
    /// starts inside a collider does not hit it.
    RaycastHit Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    /// Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers);

    /// Moves the bodies, then tells the listeners of new contacts.
    void Step(float deltaTime);

private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;

    Roster<Collider> colliders;
    /// The live colliders of each layer, in the order in which they became live: a step visits only the layers that
    /// its movers can meet.
    std::array<std::vector<Collider*>, 32> layerColliders;
    /// The live bodies that a step moves or follows, in the order in which they became live: those that are not
    /// kinematic, and the kinematic ones that a joint has given a proxy. Other kinematic bodies cost a step nothing.
    std::vector<RigidBody*> bodies;
    Roster<Joint> joints;
    std::uint64_t livesBegun = 0;
    std::uint64_t bodiesBegun = 0;
    std::unique_ptr<detail::Simulation> simulation;
};

}  // namespace stickworks
