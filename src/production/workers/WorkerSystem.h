#pragma once

#include <vector>

#include "engine/core/NameId.h"
#include "game/components/HumanComponents.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

struct RaycastHit;

/// The humans: it spawns them, carries the one whom the player holds, seats them, and has them work, tire and rest.
///
/// A human who is neither seated nor held is a child of the tray, and is drawn with it. The class is in three files:
/// spawning here, then WorkerSystemCarrying.cpp and WorkerSystemWork.cpp.
class WorkerSystem : public AGameSystem, public IUpdateSystem {
public:
    /// The box by which a human who is not held is picked up.
    static constexpr Vector3 stickManInitColliderSize{0.6f, 1, 0.6f};

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Without a template, one of the first level. One who does not fall stands at the origin, for the caller to place:
    /// he takes the place of others, as in a merge. One who falls is a new human, and is not made when the workshop
    /// holds the most humans that it can: the caller is then given one who is back in the pool at once.
    WorkerComponent& SpawnHuman(const Template* template_, bool isInitial, bool fallOnMergeArea);

    /// Glides him into the generator's first free seat.
    void HumanSetGeneratorAnimate(WorkerComponent& worker, PowerGeneratorComponent& targetGenerator);
    /// Sends the held human back to where he was lifted.
    void HumanReturnAnimate(WorkerComponent& worker);
    /// Glides him to a point of the world on the tray.
    void HumanPutSpotAnimate(WorkerComponent& worker, const Vector3& returnPos);
    /// Seats him at once. An index of -1 means the seat that is already his; without one he goes to the tray.
    void HumanSetGenerator(WorkerComponent& worker, PowerGeneratorComponent& targetGenerator, int setIndex);

private:
    using State = WorkerComponent::State;

    static constexpr NameId idleAnimHash = "Idle";

    static void SetLayers(WorkerComponent& worker, Layer layer);
    static void FreeSeat(WorkerComponent& worker);
    Transform& MergeSpot() const;

    // Spawning and landing
    WorkerComponent& Spawn(const Template* template_, const Vector3& position, bool isFall);
    /// Those on the field and those that a reward still owes are as many as the workshop holds.
    bool IsFull() const;
    WorkerComponent& Unmade(const Template* template_);
    Vector3 FallStart() const;
    void ResetStateFromPoolingHuman(WorkerComponent& newHuman, bool isFall);
    void SetupWorkerComponent(Entity& entity);
    void ResetWorkerComponent(Entity& entity);
    void HumanFallImpacting(Entity* entity, Collider& hit);
    void OnSpawnHumanAtPoint(const Template* template_, Vector3 position);
    void SpawnHumansOnQueue();

    // Carrying and seating
    void WorkerSelect(WorkerComponent& worker);
    void FollowFinger(WorkerComponent& held, float deltaTime);
    void WorkerFree(const RaycastHit& hitInfo);
    void RePutMergedWorker(Entity& entity, MergeAbleComponent& character, MergeAbleComponent& existCharacter);
    Routine WorkerRotateForwardIE(WorkerComponent* worker, float time);
    Routine HumanSetGeneratorIE(WorkerComponent* worker, PowerGeneratorComponent* targetGenerator);
    Routine HumanReturnSeatIE(WorkerComponent* worker, PowerGeneratorComponent* returnGenerator);
    Routine HumanReturnSpotIE(WorkerComponent* worker, Vector3 localTarget);

    // Working and cheering
    void HumanWork(WorkerComponent& worker, float deltaTime);
    void Recover(WorkerComponent& worker, float deltaTime);
    void Drive(WorkerComponent& worker, PowerGeneratorComponent& generator, float deltaTime);
    void WorkersInCurrentArea_Clap(LargeMachineComponent& targetLargeMachine, Vector3 rotateTowardsPoint,
                                   bool activate);
};

}  // namespace stickworks
