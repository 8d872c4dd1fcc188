#pragma once

#include <vector>

#include "spin/AGameManager.h"
#include "spin/ObjectPool.h"

namespace stickworks {

/// The figures of one drop: the first, which sways until the tap lets it fall, the copies that the gates add, and
/// their way to the cup. A figure that stalls is nudged, and one that leaves the course is put back at the top, so
/// that every drop ends.
class SpinRagdollManager : public AGameManager {
public:
    static constexpr int checkNumbers = 10;
    static constexpr float horizontalSpeed = 3;

    SpinRagdollManager(SpinStage& spinStage, SpinGameEvent& spinGameEvent, ObjectPool& objectPool);

    void OnUpdate(float deltaTime) override;
    /// Lets the first figure fall, the first time only.
    void OnStartDailySpin();

    /// Those still on their way.
    const std::vector<SpinRagdoll*>& Ragdolls() const { return spinRagdolls; }

private:
    void Sway(float deltaTime);
    void KeepOnCourse(SpinRagdoll& ragdoll, float deltaTime);
    void OnGateTriggerEnter(Gate& gate, Collider& collider);
    void OnRemoveWallTriggerEnter(Cup& cup, Collider& collider);
    /// Null for anything else, and for a figure that has left play.
    SpinRagdoll* FallingRagdollOf(const Collider& collider) const;

    SpinGameEvent& spinGameEvent;
    ObjectPool& objectPool;
    SpinRagdoll* initRagdoll = nullptr;
    bool isReverse = false;
    bool isFirstTapped = false;
    std::vector<SpinRagdoll*> spinRagdolls;
    /// On the record that outlives the scene.
    Connection startConnection;
};

}  // namespace stickworks
