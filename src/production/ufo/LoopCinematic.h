#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/components/ECSDefinition.h"
#include "game/state/SharedRecords.h"

namespace stickworks {

class AGameSystem;

/// The way to the next planet: the best humans repair the UFO, everybody gathers, merges and boards, and it flies off.
/// Its first step hands the humans' worth to the save, so the rest is only show. The UFO station's system owns it.
class LoopCinematic {
public:
    LoopCinematic(AGameSystem& system, UFOStationComponent& ufoStation, int requireScrew)
        : system(system), ufoStation(ufoStation), requireScrew(requireScrew) {}

    /// Ends by raising onGameConnectiveReset.
    Routine GameConnectiveResetEffectIE();
    void ForgetSpentSparks();

private:
    struct Traveller {
        WorkerComponent* worker = nullptr;
        /// He starts from the tray, not from a seat.
        bool isJump = false;
        /// Null unless he is of the repair crew.
        HammerComponent* hammer = nullptr;
    };

    // The stages, in their order
    GameLoopInfo TakeOverHumans();
    void ChooseCrew();
    Routine FetchHammers();
    Routine Repair();
    Routine Gather();
    std::vector<WorkerComponent*> AllMergeInCollectedHumans(std::int64_t levelCount);
    Routine Board(std::vector<WorkerComponent*> collectedWorkers);
    Routine FlyOff();

    Routine HumanGoAroundUFOIE(Traveller traveller);
    Routine HumanGotoUFOIE(Traveller traveller);
    Routine HumanGetInUFOIE(WorkerComponent* worker, float delayTime);

    void UFORendererChange(float brokenPower);
    void MetalSparkEffectActivate(const WorkerComponent& worker);
    Entity& SpawnEffect(const Template* template_, const Vector3& position);
    void Start(Routine routine);
    bool IsAboveLimit(const WorkerComponent& worker) const;

    AGameSystem& system;
    UFOStationComponent& ufoStation;
    int requireScrew;
    std::vector<Traveller> travellers;
    std::vector<SceneObject*> sparkEffects;
    /// To the blows of the crew's hammers.
    std::vector<Connection> connections;
};

}  // namespace stickworks
