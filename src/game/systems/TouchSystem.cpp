/*
 * Turns the touches of a frame into gesture events on the bus. The first finger is read in every
 * frame that has a touch, and feeds the single, double and long touch checks; the others are read
 * only when exactly two or four are down. ReadFinger must come before the checks, which work from
 * the stored phases and positions.
 */
#include "game/systems/TouchSystem.h"

#include "engine/Engine.h"
#include "engine/widgets/HitTest.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"

namespace stickworks {

void TouchSystem::SetupEvents() {
    gameEvent->onEnableTounch.Add([this](bool enabled) { isEnabled = enabled; });
}

void TouchSystem::OnUpdate(float deltaTime) {
    if (!isEnabled) return;
    // The window ages before this frame's touch is read. A second tap that comes 0.3 seconds or
    // more after the first thus finds it closed and opens a new one.
    if (isDoubleTapCheck) {
        doubleTapCheckSec += deltaTime;
        isDoubleTapCheck = doubleTapCheckSec < DoubleTapSecond;
    }

    const int touchCount = CountOf(Engine::Current().Input().touches);
    if (touchCount == 0) return;
    ReadFinger(0);
    RaiseOneTouch();
    CheckLongTouch(deltaTime);
    if (touchCount == 2) CheckPinch();
    if (touchCount == 4) CheckFourTouch();
    // Comes last, since the long touch and pinch checks compare with the positions of the frame
    // before.
    for (Finger& finger : fingers) finger.prevTouchPos = finger.touchPos;
}

void TouchSystem::ReadFinger(int index) {
    const Touch& touch = Engine::Current().Input().touches[index];
    // Decided only when a touch begins and kept for its later phases, so a drag that starts on the
    // interface stays hidden from the game even after leaving it.
    if (touch.phase == TouchPhase::Began) isObjCovering = IsOverInterface(touch.position);
    // The cast needs TouchPhase to number its phases as TouchInfo does, with Began at 0.
    fingers[index].info = isObjCovering ? TouchInfo::None : static_cast<TouchInfo>(touch.phase);
    fingers[index].touchPos = {touch.position, 0};
}

void TouchSystem::RaiseOneTouch() {
    const Vector3 position = fingers[0].touchPos;
    switch (fingers[0].info) {
        case TouchInfo::Began:
            gameEvent->onOneTouchBegin(position);
            CheckDoubleTap();
            break;
        case TouchInfo::Moved: gameEvent->onOneTouchMove(position); break;
        case TouchInfo::Stationary: gameEvent->onOneTouchStayed(position); break;
        case TouchInfo::Ended: gameEvent->onOneTouchEnded(position); break;
        case TouchInfo::Canceled: gameEvent->onOneTouchCanceled(position); break;
        case TouchInfo::None: break;
    }
}

void TouchSystem::CheckDoubleTap() {
    // The first tap opens the window; a second one within it closes it and raises the event. A
    // third quick tap therefore starts a new pair.
    isDoubleTapCheck = !isDoubleTapCheck;
    doubleTapCheckSec = 0;
    if (!isDoubleTapCheck) gameEvent->onDoubleTouch(fingers[0].touchPos);
}

void TouchSystem::CheckLongTouch(float deltaTime) {
    const Finger& finger = fingers[0];
    if (finger.info == TouchInfo::Began) {
        isLongTouchCheck = true;
        longTouchCheckSec = 0;
        return;
    }
    if (!isLongTouchCheck || finger.info == TouchInfo::None) return;

    // Movement is measured per frame and not summed: a drift of 2 pixels a frame keeps the check
    // alive however far it leads, while a single jump of 4 ends it.
    const float moved = finger.info == TouchInfo::Moved ? glm::distance(finger.touchPos, finger.prevTouchPos) : 0;
    if (finger.info == TouchInfo::Ended || finger.info == TouchInfo::Canceled || moved > LongTouchPermitDelta) {
        isLongTouchCheck = false;
        return;
    }
    if (moved < LongTouchPermitDelta) longTouchCheckSec += deltaTime;
    if (longTouchCheckSec > LongTouchSecond) {
        // Cleared so that one touch raises the event only once.
        isLongTouchCheck = false;
        gameEvent->onLongTouchBegin(finger.touchPos);
    }
}

void TouchSystem::CheckPinch() {
    ReadFinger(1);
    const Finger& a = fingers[0];
    const Finger& b = fingers[1];
    // A finger that has just begun has no previous position from this touch, and would make the
    // distance jump.
    const auto isDown = [](const Finger& f) { return f.info != TouchInfo::None && f.info != TouchInfo::Began; };
    if (!isDown(a) || !isDown(b)) return;
    // Positive when the fingers spread: from 100 to 120 pixels apart gives 20.
    gameEvent->onPinched(glm::distance(a.touchPos, b.touchPos) - glm::distance(a.prevTouchPos, b.prevTouchPos));
}

void TouchSystem::CheckFourTouch() {
    for (int index = 1; index < 4; ++index) ReadFinger(index);
    const auto raiseIfAny = [this](TouchInfo info, const auto& event) {
        // One finger in this phase is enough, and the event then carries all four positions.
        if (std::ranges::count(fingers, info, &Finger::info) == 0) return;
        event(fingers[0].touchPos, fingers[1].touchPos, fingers[2].touchPos, fingers[3].touchPos);
    };
    raiseIfAny(TouchInfo::Began, gameEvent->onFourTouchBegin);
    raiseIfAny(TouchInfo::Ended, gameEvent->onFourTouchEnded);
}

}  // namespace stickworks
