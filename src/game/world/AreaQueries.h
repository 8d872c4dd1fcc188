#pragma once

#include "game/world/AreaInfo.h"

// What the rules and the HUD both ask of areas and their locks.
namespace stickworks {

class UnlockRequireObject;
struct GameStat;
struct LargeMachineComponent;

/// That of its present level; a closed area is seen as at its first.
CameraMoveableArea& CameraPointOf(const AreaInfo& area);
/// The sign that a station passes on reaching a level; null when there is none.
UnlockRequireObject* SignOfLevel(const LargeMachineComponent& station, int index);

bool IsAnyLocked(const std::vector<EntityComponent*>& machines);
/// How many of them are open.
int CountOpen(const std::vector<EntityComponent*>& machines);
/// Of the rocket kind that the lock counts.
int LaunchesToward(const LockInfo& lock);
/// The money or the launches are there. An advertisement can always be asked for.
bool IsRequirementMet(const LockInfo& lock, const GameStat& gameStat);

}  // namespace stickworks
