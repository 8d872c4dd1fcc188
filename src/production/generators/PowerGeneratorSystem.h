#pragma once

#include <unordered_map>
#include <vector>

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Keeps the generators going: counts who works on each, plays their behaviours, and carries every unit of energy
/// along its cable as a packet, to be announced at the far end.
class PowerGeneratorSystem : public AGameSystem, public IUpdateSystem, public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvents() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;

private:
    /// A packet on one leg of its cable.
    struct EnergyEffect {
        PowerGeneratorComponent* generator = nullptr;
        /// Null for a packet beyond those that are drawn.
        Entity* entity = nullptr;
        float speed = 1;
        /// The cable's point at the end of the leg.
        int currentIndex = 0;
        Vector3 initPos;
        Vector3 nextPos;
        float period = 0;
        float timeCount = 0;

        /// False at the end of the cable.
        bool StartNextLeg();
    };

    void SetupPowerGeneratorComponent(Entity& entity);
    void RenewGeneratorWorkHumanCount();
    void RenewWholeSpeed(PowerGeneratorComponent& generator);
    void OnWorkerHold(WorkerComponent& worker);
    void OnPutGenerator(WorkerComponent& worker, PowerGeneratorComponent* powerGenerator);

    void EnergyEffectActivate(PowerGeneratorComponent& generator);
    void SpawnEnergyEffect(PowerGeneratorComponent& generator);
    void UpdateEnergyEffectMovement(float deltaTime);
    void Deliver(const EnergyEffect& packet);

    std::vector<EnergyEffect> energyEffects;
    /// The play time at which each generator last sent out a packet that is drawn.
    std::unordered_map<const PowerGeneratorComponent*, float> lastDrawnPacketTimes;
    float clock = 0;
    /// Those of the present frame that are at the end of their cable; kept to spare an allocation a frame.
    std::vector<EnergyEffect> arrivedEffects;
};

}  // namespace stickworks
