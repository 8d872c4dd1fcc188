#pragma once

#include <vector>

#include "game/components/MachineComponents.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Carries batteries from the chargers to the stations. A belt is a row of modules whose handles are generators: their
/// energy speeds it up and now and then adds a battery of their own, and without it the belt runs down.
class BeltConveyorSystem : public AGameSystem, public IUpdateSystem {
public:
    /// The height in the world at which batteries ride.
    static constexpr float BATTERY_IN_CONVEYOR_Y_OFFSET = 0.15f;

    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    /// A battery in the air between its charger and a module.
    struct BatteryEffectQueue {
        Entity* battery = nullptr;
        BeltConveyorComponent* beltConveyorComponent = nullptr;
        int index = 0;
        Vector3 startPosition;
        Vector3 endPosition;
        Quaternion startRotation;
        Quaternion endRotation;
        float timeCount = 0;
    };

    void ConveyorModulesInitialize(BeltConveyorComponent& belt);
    void BeltEffect(PowerGeneratorComponent& generator);
    void SpawnBringBattery(BeltConveyorComponent& belt);
    void OnCompleteCharge(ChargerComponent& charger, ChargeLine& chargeLine, int chargeIndex, bool visible);
    Entity& NewBattery();

    void BatteryBringOnBelt(BeltConveyorComponent& belt, float deltaTime);
    void UpdateBatteryEffectMovement(float deltaTime);

    std::vector<BatteryEffectQueue> batteryEffectQueues;
};

}  // namespace stickworks
