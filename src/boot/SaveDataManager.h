#pragma once

#include "boot/save/SavedHumans.h"

namespace stickworks {

struct GameStat;

/// Connects a run to the two save records, which the Singleton keeps: it loads them into the game state, making or
/// mending what they lack, and from its creation on has every change that matters saved. The run owns it.
class SaveDataManager {
public:
    SaveDataManager(MasterSystem& masterSystem, WorkerSystem& workerSystem);
    SaveDataManager(const SaveDataManager&) = delete;
    SaveDataManager& operator=(const SaveDataManager&) = delete;

    /// Before the load: takes from the records what stays behind on the last planet, and ends the pending loop.
    void InitializeSaveData_OnLoop();
    /// Everything but the humans.
    void LoadSaveData();
    /// Once the systems are ready to seat them.
    void LoadHumans() { humans.Restore(); }

private:
    void InitializeSaveData_All();
    void InitializeSaveData_MainElement();
    void LoadMainElement();
    void LoadUpgrade();

    MasterSystem& masterSystem;
    GameStat& gameStat;
    SavedHumans humans;
};

}  // namespace stickworks
