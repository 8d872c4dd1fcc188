/*
 * Passes settings and steps on to the simulation, and answers ray casts itself by testing the live
 * colliders one by one against their present transforms.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/Shapes.h"
#include "engine/physics/detail/Simulation.h"

namespace stickworks {

// The simulation is the last member, so the lists handed to it are built before it and destroyed
// after it.
PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<detail::Simulation>(layerColliders, bodies, joints)) {}

// Defined here because the unique_ptr can delete the simulation only where its type is complete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetCollidesWith(Layer layer, LayerMask others) {
    simulation->SetCollidesWith(layer, others);
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    simulation->SetGravity(value);
}

RaycastHit PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    // A direction of length one makes the distances count in world units, whatever length the
    // caller gave.
    const Ray unitRay{ray.origin, glm::normalize(ray.direction)};
    std::vector<RaycastHit> hits;
    colliders.ForEach([&](Collider& collider) {
        if (!layers.Has(collider.Object().layer)) return;
        const std::optional<float> distance =
            detail::DistanceAlong(unitRay, collider.GetSolid(), collider.GetTransform());
        if (distance && *distance <= maxDistance) hits.push_back({&collider, unitRay.At(*distance), *distance});
    });
    // Stable, so that hits at equal distances stay in the order in which they were visited.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

void PhysicsWorld::Step(float deltaTime) {
    if (deltaTime > 0) simulation->Step(deltaTime);
}

}  // namespace stickworks
