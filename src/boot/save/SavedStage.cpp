/*
 * Carries lock states, ad counters and area levels between the save record and a stage that has
 * just been built. A new record is filled from the stage; an existing one is first matched to the
 * stage's machines and areas and then applied to them. Machine and area names are the keys, so
 * renaming one makes its entry stale. Changes stay in the record in memory, and saving is left to
 * the caller.
 */
#include "boot/save/SavedStage.h"

#include "boot/save/SaveRepair.h"
#include "engine/render/Camera.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/data/UnlockRequireInfos.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"

namespace stickworks {
namespace {

// One below the first level, so that a single number tells both whether an area is locked and how
// far it has grown.
constexpr int LOCKED_LEVEL = -1;
/// How far below their places the levels wait that an area has not reached.
constexpr float HIDDEN_DEPTH = 100;

struct MachineLock {
    std::string name;
    ObjectLockComponent* lock;
    /// Null unless ads open it.
    UnlockRequireInfo_Ads* ads;
};

std::vector<MachineLock> MachineLocks(const GameEnvironment& stage) {
    std::vector<MachineLock> locks;
    for (const AreaInfo* area : stage.areaInfos) {
        for (const EntityComponent* machine : area->machines) {
            auto* lock = machine->GetComponent<ObjectLockComponent>();
            // A machine without a lock gets no entry, and one that the record still holds for it
            // is dropped as stale.
            if (!lock) continue;
            const UnlockRequireObject* sign = lock->unlockRequireObject;
            // Null both for a machine without a sign and for a sign that asks for something other
            // than ads.
            auto* ads = sign ? dynamic_cast<UnlockRequireInfo_Ads*>(sign->unlockRequireInfo.data.get()) : nullptr;
            locks.push_back({machine->GetComponent<PowerGeneratorComponent>()->idenfityName, lock, ads});
        }
    }
    return locks;
}

// Reads the values that the stage was built with, so it must run before recorded ones are put on
// the machine.
void RecordAsBuilt(const MachineLock& machine) {
    Saved().machineUnlockStatuses.Add(machine.name, machine.lock->locked);
    if (machine.ads) Saved().rewardAdsCounter[machine.name] = machine.ads->requireAdsCount;
}

void LoadAdsCounter(const std::string& name, UnlockRequireInfo_Ads& ads) {
    auto& counters = Saved().rewardAdsCounter;
    ads.identifyName = name;
    // The built count is both the default and the ceiling. With 3 built, a saved 1 gives 1, a
    // saved 5 gives 3, and no entry gives 3.
    ads.requireAdsCount = std::min(counters.ValueOr(name, ads.requireAdsCount), ads.requireAdsCount);
    counters[name] = ads.requireAdsCount;
}

void FollowOpenedSign(const UnlockRequireObject* sign, GameStat& gameStat) {
    if (!sign || !sign->cameraMoveAfterUnlock) return;
    CameraMoveableArea& next = *sign->nextMoveableArea;
    // The camera only moves on to a higher level, so an area of the same or a lower level changes
    // nothing.
    if (gameStat.currentMoveableArea && gameStat.currentMoveableArea->level >= next.level) return;
    const Vector3 cameraPoint = next.cameraTransform->Position();
    gameStat.currentCamera->GetTransform().SetPosition(cameraPoint - FORWARD * next.forwardMoveMax);
    gameStat.currentUnlockedMaxCameraPos = cameraPoint.y;
    gameStat.currentMoveableArea = &next;
}

void LoadMachineUnlockProceed(GameStat& gameStat) {
    auto& statuses = Saved().machineUnlockStatuses;
    const std::vector<MachineLock> machines = MachineLocks(*gameStat.gameEnvironment);
    std::vector<std::string> names;
    // From the last machine to the first: among areas of equal level the first one met keeps the
    // camera, which is thus the one latest on the stage.
    for (const MachineLock& machine : machines | std::views::reverse) {
        names.push_back(machine.name);
        // A machine new to the record gets its entry here, before the next line reads it.
        if (!statuses.GetElement(machine.name)) RecordAsBuilt(machine);
        machine.lock->locked = statuses[machine.name];
        if (machine.ads) LoadAdsCounter(machine.name, *machine.ads);
        if (!machine.lock->locked) FollowOpenedSign(machine.lock->unlockRequireObject, gameStat);
    }
    for (const std::string& stale : RemoveStaleEntries(statuses, names)) Saved().rewardAdsCounter.RemoveKey(stale);
}

void MatchAreaEntries(const GameEnvironment& stage) {
    std::vector<std::string> names;
    for (const AreaInfo* area : stage.areaInfos) names.push_back(area->areaName);
    MatchEntries(Saved().areaLevels, names, LOCKED_LEVEL);
}

void LoadAreaLevel(AreaInfo& area) {
    const int lastLevel = CountOf(area.areaLevelInfos) - 1;
    // With a last level of 2, a saved 5 becomes 2. A saved -1 stays -1 if the area was built
    // locked, and becomes 0 if it was built open. An area built open needs at least one level, or
    // the bounds would cross.
    area.currentLevel =
        std::clamp(Saved().areaLevels[area.areaName], area.lockInfo.locked ? LOCKED_LEVEL : 0, lastLevel);
    area.lockInfo.locked = area.currentLevel == LOCKED_LEVEL;
    // At level 1 of 0 to 3, levels 2 and 3 sink. A locked area keeps level 0 in place. The shift
    // is relative, so this may run only once on a built stage.
    for (int level = std::max(area.currentLevel, 0) + 1; level <= lastLevel; ++level) {
        Transform& parent = *area.areaLevelInfos[level].areaParent;
        parent.SetLocalPosition(parent.LocalPosition() - UP * HIDDEN_DEPTH);
    }
}

}  // namespace

void InitializeSavedStage(const GameEnvironment& stage) {
    Saved().machineUnlockStatuses = {};
    for (const MachineLock& machine : MachineLocks(stage)) RecordAsBuilt(machine);

    Saved().areaLevels = {};
    MatchAreaEntries(stage);
    // After the matching, which has entered every area as locked.
    Saved().areaLevels[stage.areaInfos.front()->areaName] = 0;
}

void LoadSavedStage(GameStat& gameStat) {
    LoadMachineUnlockProceed(gameStat);
    // Gives each area an entry before LoadAreaLevel reads it by name.
    MatchAreaEntries(*gameStat.gameEnvironment);
    for (AreaInfo* area : gameStat.gameEnvironment->areaInfos) LoadAreaLevel(*area);
}

}  // namespace stickworks
