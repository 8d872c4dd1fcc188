#pragma once

#include "production/stations/ALargeMachineControllSystem.h"

namespace stickworks {

/// Runs the quay. A ship sails in and brings screws, takes the belt's batteries until its cargo grid is full, and
/// leaves with them for money; then another kind comes. Each further kind is unlocked along with a generator.
class ShipStationSystem : public ALargeMachineControllSystem<ShipStationGroup>, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    std::shared_ptr<ILargeMachineSaveData> CreateInitSaveData(LargeMachineComponent& largeMachine) override;
    std::shared_ptr<ILargeMachineSaveData> SetInfoToSaveData(LargeMachineComponent& largeMachine) override;
    void LoadFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) override;
    void SetupFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) override;

private:
    void SpawnShip(ShipStationComponent& station, int kindIndex);
    void NextShipUnlock(ObjectLockComponent& unlockedObject);
    void CheckUnlock(ShipStationGroup& group, const ObjectLockComponent& unlockedObject);
    void OnBroughtBattery(Entity& stationEntity, Entity& batteryEntity);
    void ThrowOnBoard(ShipStationComponent& station, const Transform& battery);

    void UpdateShipStartMovement(ShipStationGroup& group, float deltaTime);
    void UpdateStackEffectMovement(ShipStationGroup& group, float deltaTime);
    void Depart(ShipStationGroup& group);
    void UpdateShipEndMovement(ShipStationGroup& group, float deltaTime);

    /// The first ship of a run brings no screws, or a restart would earn them.
    bool isInitial = true;
};

}  // namespace stickworks
