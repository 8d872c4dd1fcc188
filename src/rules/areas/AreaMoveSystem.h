#pragma once

#include "engine/core/Math.h"
#include "game/state/Enumerations.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

class AreaInfo;
class UnlockRequireObject;

/// Takes the player from area to area, sideways by arrow or swipe and up or down by the stairs, and keeps track of
/// where he is. It also opens closed areas, and raises the part of an area that a new level reveals.
class AreaMoveSystem : public AGameSystem {
public:
    using MoveDirection = stickworks::MoveDirection;

    void SetupGameStat() override;
    void SetupEvents() override;

private:
    void MoveHorizontalArea(MoveDirection direction);
    void MoveArea(SwipeDirection swipe);
    void OnOneTouchBegin(Vector3 touch);
    void MoveVerticalArea(MoveDirection direction);
    Routine TakeStairs(AreaInfo* target);
    void Depart(AreaInfo& target);
    void Arrive();
    void AimArrows();

    void AreaUnlock(AreaInfo& area);
    void Open(AreaInfo& area);
    void NewAreaMachineActivate(const UnlockRequireObject& sign);
    void MoveMapArea(bool isMap);
};

}  // namespace stickworks
