/*
 * Carries a single run from its making to its end. The constructor gives the state and the systems
 * to the runner, SetupExistEntities raises the spawn event for what already stands in the scene,
 * and Load brings in the saved progress. DestroyObjects then clears away entities, stage and map.
 */
#include "boot/Run.h"

#include "framework/ecs/EntityComponent.h"
#include "game/state/Singleton.h"
#include "game/systems/PoolSystem.h"
#include "game/world/GameEnvironment.h"
#include "game/world/StageMap.h"

namespace stickworks {

// The runner gets the pointers before the list is moved, because members are made in the order of
// their declaration and `systems` comes after `masterSystem`.
Run::Run(GameStat filledGameStat, SystemList systemList)
    : gameStat(std::move(filledGameStat)), masterSystem(gameStat, systemList.All()), systems(std::move(systemList)) {}

void Run::SetupExistEntities(const SceneObject& existEntitiesParent) {
    const auto announce = [this](EntityComponent* placed) {
        masterSystem.gameEvent.onSpawnedEntity(placed->ToEntity());
    };
    // A copy: a system may give an entity another parent.
    for (const Transform* child : std::vector(existEntitiesParent.transform.Children())) {
        if (auto* placed = child->Object().Get<EntityComponent>()) announce(placed);
    }
    for (const AreaInfo* area : gameStat.gameEnvironment->areaInfos) {
        std::ranges::for_each(area->machines, announce);
        std::ranges::for_each(area->chargerEntities, announce);
        std::ranges::for_each(area->largeMachineEntities, announce);
    }
}

void Run::Load(WorkerSystem& workerSystem, bool isLoop) {
    // Its constructor subscribes the save handlers.
    saveDataManager.emplace(masterSystem, workerSystem);
    // The last process may have ended on the way to the next planet.
    if (isLoop || Saved().isLoopActive) saveDataManager->InitializeSaveData_OnLoop();
    // Must follow the reset above, which rewrites the very records that are copied into the game
    // state here.
    saveDataManager->LoadSaveData();
    masterSystem.InitializeAllSystem();
    saveDataManager->LoadHumans();
    masterSystem.SetupAfterLoadSaveData();
}

void Run::DestroyObjects() {
    systems.Get<PoolSystem>().RemoveAllEntity();
    masterSystem.entityManager.OnDestroy();
    gameStat.gameEnvironment->Object().Destroy();
    gameStat.stageMap->Object().Destroy();
}

}  // namespace stickworks
