#pragma once

#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

/// Lets the seated humans work faster than they would. Each tap lifts the limits of their speed by a step, from which
/// they sink back; a boost lifts them in every frame until its time is up. A lift also refreshes the humans.
class WorkerBoostManager : public ASystemSubManager,
                           public IUpdateSystemSubManager,
                           public IGameSystem_SetupAfterLoadSave {
public:
    explicit WorkerBoostManager(EntityManager& entityManager) : entityManager(entityManager) {}

    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnBoostStart();
    void OnWorkerHoldEnd();
    void OnUFOActivate();

    void CheckIsBoost(float deltaTime);
    void EndBoost();
    void UnLimit(float animationCap, float speedCap);

    EntityManager& entityManager;
};

}  // namespace stickworks
