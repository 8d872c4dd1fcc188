#pragma once

#include <vector>

#include "game/components/ECSDefinition.h"

namespace stickworks {

class MasterSystem;
class WorkerSystem;
struct ExistHumanInfo;

/// The humans' part of the save record: brings them back at the start of a run and lists them anew as they change.
/// The save manager owns it.
class SavedHumans {
public:
    SavedHumans(MasterSystem& masterSystem, WorkerSystem& workerSystem)
        : masterSystem(masterSystem), workerSystem(workerSystem) {}

    /// Puts the saved humans back and lets those fall who come from the last planet. The record is left alone until
    /// all are there, and then changed in one write.
    void Restore();
    /// Lists the humans as they stand, and saves.
    void ExistHumansSave();
    /// The same, unless the record already has them so.
    void SaveIfChanged();

private:
    void LoadExistHumans();
    void LoadLoopHumans();
    bool PutHumanOnGenerator(WorkerComponent& worker, const std::string& machineName);
    void PutHumanOnMergeableArea(WorkerComponent& worker);
    std::vector<ExistHumanInfo> ListHumans() const;

    MasterSystem& masterSystem;
    WorkerSystem& workerSystem;
    /// Seating a restored human asks for a save, which must not replace the list by those who are back so far.
    bool restored = false;
};

}  // namespace stickworks
