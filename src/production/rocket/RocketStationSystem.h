#pragma once

#include "production/stations/ALargeMachineControllSystem.h"

namespace stickworks {

/// Charges the rocket on each station's pad from the batteries that a belt brings and from the generators that are
/// wired to it. A full rocket waits until the player is looking, then launches, and the next kind rolls out.
class RocketStationSystem : public ALargeMachineControllSystem<RocketStationComponentGroup> {
public:
    void SetupEvents() override;

    std::shared_ptr<ILargeMachineSaveData> CreateInitSaveData(LargeMachineComponent& largeMachine) override;
    std::shared_ptr<ILargeMachineSaveData> SetInfoToSaveData(LargeMachineComponent& largeMachine) override;
    void LoadFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) override;
    void SetupFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) override;

private:
    RocketComponent& SpawnRocket(RocketStationComponent& station, int initFillAmount);
    void SaveLargeMachineData(FillMeterComponent& meter);
    void OnGroundMaterialChange();

    void MiniBatteryCharge(PowerGeneratorComponent& generator);
    void RocketChargeEffectActivate(Entity& stationEntity, Entity& batteryEntity);
    Routine RocketChargeEffectActivateIE(RocketStationComponent* station, BatteryComponent* battery, bool visible);

    void RocketCharged(FillMeterComponent& meter);
    /// On arriving there: launches a rocket that filled while the player was away.
    void RocketAnimationActivate(AreaInfo& areaInfo);
    /// Does nothing unless a rocket is waiting and the player is there to see it go.
    void RocketAnimationActivate(RocketStationComponent& station);
    /// True when the new level also opens a level of an area.
    bool RocketLevelUpgrade(LargeMachineComponent& largeMachine);

    Routine RocketAnimationIE(RocketStationComponent* station);
    /// Whether an area level opened.
    bool BeginLaunch(RocketStationComponent& station);
    Routine FireRocketIE(RocketStationComponent* station, float flightPrepareTime, float flightTime);
    Routine SetNextRocketIE(RocketStationComponent* station, bool isMoveNewLevel);
    void EndLaunch(RocketStationComponent& station);
};

}  // namespace stickworks
