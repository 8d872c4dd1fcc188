#pragma once

#include <optional>

#include "boot/SaveDataManager.h"
#include "boot/SystemList.h"
#include "game/state/GameStat.h"
#include "game/systems/MasterSystem.h"

namespace stickworks {

/// All that lasts for one planet and ends at once: the game state, the systems, their runner with its bus, and the
/// save manager. GameMain owns it. Nothing may raise on its bus once it has gone.
class Run {
public:
    /// Has the runner set the systems up, and subscribe them.
    Run(GameStat filledGameStat, SystemList systemList);

    GameStat gameStat;
    MasterSystem masterSystem;

    /// Announces the stage's machines and the entities that are the children of a scene object.
    void SetupExistEntities(const SceneObject& existEntitiesParent);
    /// Loads the records, finishes the systems' set-up around the return of the humans, and from then on saves.
    void Load(WorkerSystem& workerSystem, bool isLoop);
    /// Removes what the systems have spawned, and has it, the stage and the map destroyed at the end of the frame.
    void DestroyObjects();

    const SystemList& Systems() const { return systems; }

private:
    // After the state and the runner, so that they end while all that they point at is still there.
    SystemList systems;
    std::optional<SaveDataManager> saveDataManager;
};

}  // namespace stickworks
