#pragma once

#include <vector>

#include "framework/ecs/EntityManager.h"
#include "game/state/GameEvent.h"
#include "game/systems/AGameSystem.h"
#include "game/systems/GameFunction.h"

namespace stickworks {

/// Runs the systems of one run, in the order given. It owns the run's bus, spawn functions and entity manager, but
/// not the systems or the game state.
class MasterSystem {
public:
    /// Points every system at this run, then lets each take SetupGameStat and SetupEvents in turn.
    MasterSystem(GameStat& gameStat, std::vector<AGameSystem*> systems);
    MasterSystem(const MasterSystem&) = delete;
    MasterSystem& operator=(const MasterSystem&) = delete;
    ~MasterSystem();

    GameEvent gameEvent;
    GameFunction gameFunction;
    EntityManager entityManager;
    GameStat& gameStat;

    /// SystemSetupBeforeStart of every system.
    void InitializeAllSystem();
    /// SetupAfterLoadSaveData of every system that takes it.
    void SetupAfterLoadSaveData();
    /// One frame.
    void OnUpdate(float deltaTime);

    /// A removed system is no longer stepped, from this very frame on. Its handlers stay on the bus.
    void RemoveSystem(AGameSystem* gameSystem);
    void RemoveOtherSystem(const std::vector<AGameSystem*>& gameSystems);

private:
    std::vector<AGameSystem*> systems;
    std::vector<IPreUpdateSystem*> longPreUpdateSystems;
    std::vector<IUpdateSystem*> updateSystems;
    std::vector<IPostUpdateSystem*> longUpdateSystems;
};

}  // namespace stickworks
