/*
 * Reads the state of areas, stations and locks without changing it. IsRequirementMet gets its
 * launch count through LaunchesToward, and the two machine queries share one rule for what is
 * open.
 */
#include "game/world/AreaQueries.h"

#include "framework/ecs/EntityComponent.h"
#include "framework/util/Lists.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameStat.h"

namespace stickworks {

CameraMoveableArea& CameraPointOf(const AreaInfo& area) {
    // With three levels, a currentLevel of -1 gives index 0 and one of 5 gives index 2. The area
    // must have at least one level.
    return *area.areaLevelInfos[std::clamp(area.currentLevel, 0, CountOf(area.areaLevelInfos) - 1)].cameraPoint;
}

UnlockRequireObject* SignOfLevel(const LargeMachineComponent& station, int index) {
    const auto& signs = station.unlockInfosOnMachineLevelUp;
    return index >= 0 && index < CountOf(signs) ? signs[index] : nullptr;
}

bool IsAnyLocked(const std::vector<EntityComponent*>& machines) {
    return std::ranges::any_of(machines, [](const EntityComponent* machine) {
        const auto* lock = machine->GetComponent<ObjectLockComponent>();
        return lock && lock->locked;
    });
}

int CountOpen(const std::vector<EntityComponent*>& machines) {
    return static_cast<int>(std::ranges::count_if(machines, [](const EntityComponent* machine) {
        const auto* lock = machine->GetComponent<ObjectLockComponent>();
        // A machine without a lock component counts as open, in line with IsAnyLocked.
        return !lock || !lock->locked;
    }));
}

// Needs a target station that has a LargeMachineComponent. A rocket kind with no entry in the
// counter gives 0.
int LaunchesToward(const LockInfo& lock) {
    const auto& station = *lock.targetLargeMachine->GetComponent<LargeMachineComponent>();
    return station.fireCounter.ValueOr(lock.requireMachineName, 0);
}

bool IsRequirementMet(const LockInfo& lock, const GameStat& gameStat) {
    using enum LockInfo::RequireType;
    if (lock.requireType == Money) return gameStat.money >= lock.requireMoney;
    // Ads is tested first, so such a lock needs no target station.
    return lock.requireType == Ads || LaunchesToward(lock) >= lock.requireMachineCount;
}

}  // namespace stickworks
