#pragma once

#include "engine/core/Math.h"
#include "game/state/Enumerations.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Makes the game's two gestures of the one-finger events: carrying a human, and swiping to the next area.
class InputSystem : public AGameSystem, public IUpdateSystem {
public:
    using SwipeDirection = stickworks::SwipeDirection;

    /// The screen height that distances are given for.
    static constexpr float SAFEAREA_BASEHEIGHT = 1920;
    /// A swipe covers this distance in this time, and strays up or down by less than this.
    static constexpr float SWIPE_JUDGEDISTANCE = 250;
    static constexpr float SWIPE_JUDGETIME = 0.2f;
    static constexpr float SWIPE_NOTSWIPEJUDGE_Y_DISTACE = 40;

    void SetupGameStat() override;
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void RenewScreenRate();

    void HoldStart(Vector3 touchPos);
    void Hold(Vector3 touchPos);
    void HoldEnd();

    void SwipeStart(Vector3 touchPos);
    void RenewSwipeTargetPos(Vector3 touchPos);
    void ResetSwipeTargetPos();
    void JudgeSwipe(float deltaTime);

    bool isHold = false;
    Vector3 holdPos;

    bool isSwipeJudging = false;
    float swipeJudgeTimeCounter = 0;
    Vector3 swipeStartPos;
    Vector3 swipeHoldPos;
};

}  // namespace stickworks
