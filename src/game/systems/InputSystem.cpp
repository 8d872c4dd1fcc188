/*
 * Reads one-finger touches in two ways at once: as holding a worker and as a sideways swipe. Touch
 * events only record positions and start or end a hold, while OnUpdate publishes the held point to
 * the game state and judges the swipe. Distances are scaled by the screen's height, so that they
 * feel alike on every display.
 */
#include "game/systems/InputSystem.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "framework/runtime/Listeners.h"
#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

bool IsBalloon(const RaycastHit& hit) {
    return ColliderTriggerListener::ComponentBehind<BalloonWorkerEffectComponent>(hit.collider) != nullptr;
}

}  // namespace

void InputSystem::SetupGameStat() {
    RenewScreenRate();
}

void InputSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Add(this, &InputSystem::HoldStart);
    gameEvent->onOneTouchBegin.Add(this, &InputSystem::SwipeStart);
    gameEvent->onOneTouchStayed.Add(this, &InputSystem::Hold);
    gameEvent->onOneTouchMove.Add(this, &InputSystem::Hold);
    gameEvent->onOneTouchMove.Add(this, &InputSystem::RenewSwipeTargetPos);
    gameEvent->onOneTouchEnded.Add(this, &InputSystem::HoldEnd);
    gameEvent->onOneTouchEnded.Add(this, &InputSystem::ResetSwipeTargetPos);
}

void InputSystem::OnUpdate(float deltaTime) {
    // A window can be resized at any time.
    RenewScreenRate();
    // The touch handlers keep the point in this system; the shared state gets it once a frame, and
    // only during a hold.
    if (gameStat->playable && isHold) gameStat->holdPos = holdPos;
    if (isSwipeJudging) JudgeSwipe(deltaTime);
}

void InputSystem::RenewScreenRate() {
    gameStat->screenRateFromSafeArea = Engine::Current().ScreenSize().y / SAFEAREA_BASEHEIGHT;
}

// Starts a hold only if a worker is behind the first collider hit. The point is stored before the
// event goes out, still without the offset that Hold adds from the next touch event on.
void InputSystem::HoldStart(Vector3 touchPos) {
    if (!gameStat->playable || gameStat->currentTutorial == TutorialState::TwoAddHuman) return;

    const Camera& camera = *gameStat->currentCamera;
    const std::vector<RaycastHit> hits = camera.GetScene().Service<PhysicsWorld>().RaycastAll(
        camera.ScreenToRay(touchPos), gameStat->maxCastDistance, Resources().onlyHuman);
    // A balloon takes its own taps.
    if (hits.empty() || std::ranges::any_of(hits, IsBalloon)) return;

    if (auto* worker = ColliderTriggerListener::ComponentBehind<WorkerComponent>(hits.front().collider)) {
        holdPos = touchPos;
        gameEvent->onWorkerHold(*worker);
        isHold = true;
    }
}

void InputSystem::Hold(Vector3 touchPos) {
    // The offset is given for the base height: on a screen 1.25 times as high it is 1.25 times as
    // long.
    if (gameStat->playable) holdPos = touchPos + Resources().humanHoldPosOffset * gameStat->screenRateFromSafeArea;
}

void InputSystem::HoldEnd() {
    if (!gameStat->playable) return;
    // Sent at the end of every touch while playable, even if no worker was held, so listeners must
    // expect that. The ray starts from the held point with its offset, not from the finger.
    gameEvent->onWorkerHoldEnd(gameStat->RaycastFromScreen(holdPos, Resources().putableArea));
    isHold = false;
}

void InputSystem::SwipeStart(Vector3 touchPos) {
    if (gameStat->currentState != GameState::Main) return;
    swipeStartPos = swipeHoldPos = touchPos;
    isSwipeJudging = true;
    swipeJudgeTimeCounter = 0;
}

void InputSystem::RenewSwipeTargetPos(Vector3 touchPos) {
    swipeHoldPos = touchPos;
}

void InputSystem::ResetSwipeTargetPos() {
    // With both points equal the swipe has no length, so a judgement still running after the
    // finger is lifted finds nothing and simply times out.
    swipeStartPos = swipeHoldPos = {};
}

void InputSystem::JudgeSwipe(float deltaTime) {
    swipeJudgeTimeCounter += deltaTime;
    // The time is checked before the distance, so a swipe that gets long enough only in the frame
    // that exceeds the limit does not count.
    if (swipeJudgeTimeCounter > SWIPE_JUDGETIME) {
        isSwipeJudging = false;
        return;
    }
    // Back to base-height units: 300 pixels at a rate of 1.25 count as 240.
    const Vector3 swipe = (swipeHoldPos - swipeStartPos) / gameStat->screenRateFromSafeArea;
    // The vertical bound keeps steep drags from counting, however long they are.
    if (glm::length(swipe) > SWIPE_JUDGEDISTANCE && std::abs(swipe.y) < SWIPE_NOTSWIPEJUDGE_Y_DISTACE) {
        gameEvent->onSwiped(swipe.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
        // One touch gives one swipe at most; the next needs a new SwipeStart.
        isSwipeJudging = false;
    }
}

}  // namespace stickworks
