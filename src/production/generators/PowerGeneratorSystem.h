#pragma once

#include <cstdint>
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
        /// Counts the packets sent out: those that arrive in the same frame are delivered in this order.
        std::uint64_t number = 0;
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

    /// Packets that are not drawn and started their present leg in the same frame, so that they have been on it
    /// for the same time. Only the one with the shortest leg needs a look each frame: it is the last.
    struct Cohort {
        float timeCount = 0;
        /// The period of the last packet, kept beside the clock: a frame that finds none at the end of its leg
        /// reads the cohorts alone, not one list of packets after another.
        float shortestPeriod = 0;
        std::vector<EnergyEffect> packets;
    };

    void SetupPowerGeneratorComponent(Entity& entity);
    void RenewGeneratorWorkHumanCount();
    void RenewWholeSpeed(PowerGeneratorComponent& generator);
    void OnWorkerHold(WorkerComponent& worker);
    void OnPutGenerator(WorkerComponent& worker, PowerGeneratorComponent* powerGenerator);

    void EnergyEffectActivate(PowerGeneratorComponent& generator);
    void SpawnEnergyEffect(PowerGeneratorComponent& generator);
    void UpdateEnergyEffectMovement(float deltaTime);
    void MoveDrawnEffects(float deltaTime);
    void MoveCohorts(float deltaTime);
    void OpenCohort();
    void Deliver(const EnergyEffect& packet);

    /// Those that are drawn, moved every frame.
    std::vector<EnergyEffect> energyEffects;
    /// Those that are not drawn, by the frame in which they started their leg.
    std::vector<Cohort> cohorts;
    /// Those that start a leg before the next frame's move, in no order.
    Cohort opening;
    /// Lists of cohorts that have ended, kept to spare an allocation a frame.
    std::vector<std::vector<EnergyEffect>> spareLists;
    std::uint64_t sentPackets = 0;
    /// The play time of the run.
    float clock = 0;
    /// Those of the present frame that are at the end of their cable; kept to spare an allocation a frame.
    std::vector<EnergyEffect> arrivedEffects;
};

}  // namespace stickworks
