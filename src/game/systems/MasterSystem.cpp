/*
 * Wires a run's systems to the shared bus, spawn functions, entity manager and game state, then
 * drives them frame by frame. The constructor sorts the systems by the phase interfaces they
 * implement and sets their pointers before any setup hook runs. A frame passes through pre-update,
 * update and post-update in turn, and a system that implements several of these is called in each.
 */
#include "game/systems/MasterSystem.h"

#include "engine/core/Log.h"
#include "framework/util/Lists.h"
#include "game/components/EffectComponents.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"

namespace stickworks {
namespace {

// The cast finds the systems that also implement Phase. The result keeps the order of the list, so
// the order given at construction holds within each phase.
template <class Phase>
std::vector<Phase*> TakingPartIn(const std::vector<AGameSystem*>& systems) {
    std::vector<Phase*> members;
    for (AGameSystem* system : systems) {
        if (auto* member = dynamic_cast<Phase*>(system)) members.push_back(member);
    }
    return members;
}

// An element that is not in the list changes nothing. RemoveSystem relies on this, as its cast
// gives null for a system without an update step.
void EraseFirst(auto& list, auto* element) {
    if (const auto found = std::ranges::find(list, element); found != list.end()) list.erase(found);
}

}  // namespace

// The phase lists are built from the member systems, since the parameter has been moved from by
// then. The header must therefore declare systems before them.
MasterSystem::MasterSystem(GameStat& gameStat, std::vector<AGameSystem*> systemList)
    : entityManager(ECSDefinition::Groups{}),
      gameStat(gameStat),
      systems(std::move(systemList)),
      longPreUpdateSystems(TakingPartIn<IPreUpdateSystem>(systems)),
      updateSystems(TakingPartIn<IUpdateSystem>(systems)),
      longUpdateSystems(TakingPartIn<IPostUpdateSystem>(systems)) {
    Log::Info("groupNumbers: {}", ECSDefinition::Groups::COUNT);
    // First on the bus, so that every other handler finds the groups up to date.
    gameEvent.onSpawnedEntity.Add(&entityManager, &EntityManager::AddEntity);
    gameEvent.onRemovedEntity.Add(&entityManager, &EntityManager::RemoveEntity);

    for (AGameSystem* system : systems) {
        system->masterSystem = this;
        system->gameEvent = &gameEvent;
        system->gameFunction = &gameFunction;
        system->entityManager = &entityManager;
        system->gameStat = &gameStat;
    }
    // A second loop, so that all systems have their pointers before the first setup hook runs.
    for (AGameSystem* system : systems) {
        system->SetupGameStat();
        system->SetupEvents();
    }
}

MasterSystem::~MasterSystem() = default;

void MasterSystem::InitializeAllSystem() {
    for (AGameSystem* system : systems) system->SystemSetupBeforeStart();
}

void MasterSystem::SetupAfterLoadSaveData() {
    for (auto* system : TakingPartIn<IGameSystem_SetupAfterLoadSave>(systems)) system->SetupAfterLoadSaveData();
}

void MasterSystem::OnUpdate(float deltaTime) {
    for (IPreUpdateSystem* system : longPreUpdateSystems) {
        system->StartPreUpdate();
        // The step runs at least once, and repeats within this same frame, with the same
        // deltaTime, until the system reports that it has finished.
        do {
            system->OnPreUpdate(deltaTime);
        } while (!system->IsFinishedPreUpdate());
    }
    // By index: a step may remove systems.
    for (std::size_t i = 0; i < updateSystems.size(); ++i) updateSystems[i]->OnUpdate(deltaTime);
    for (IPostUpdateSystem* system : longUpdateSystems) {
        system->StarPostUpdate();
        do {
            system->OnPostUpdate(deltaTime);
        } while (!system->IsFinishedPostUpdate());
    }
}

void MasterSystem::RemoveSystem(AGameSystem* gameSystem) {
    EraseFirst(systems, gameSystem);
    EraseFirst(updateSystems, dynamic_cast<IUpdateSystem*>(gameSystem));
}

void MasterSystem::RemoveOtherSystem(const std::vector<AGameSystem*>& gameSystems) {
    // Walks a copy, because RemoveSystem erases from systems itself.
    for (AGameSystem* system : std::vector(systems)) {
        if (!Contains(gameSystems, system)) RemoveSystem(system);
    }
}

}  // namespace stickworks
