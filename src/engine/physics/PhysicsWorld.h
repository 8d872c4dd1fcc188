#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace stickworks {

struct RaycastHit {
    /// Null when nothing was hit.
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

/// The bodies and colliders of one scene: `scene.Service<PhysicsWorld>()`.
class PhysicsWorld {
public:
    /// Every layer collides with every other until told otherwise. It holds both ways, and for triggers too.
    void SetCollidesWith(Layer layer, LayerMask others);
    void SetGravity(const Vector3& value);

    /// The nearest hit. Ray casts see the transforms as they are now, not as they were at the last step.
    RaycastHit Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    /// Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers);

    /// Moves the bodies, then tells the listeners of new contacts.
    void Step(float deltaTime);
};

}  // namespace stickworks
