/*
 * Keeps gameStat's current area in step with the player's moves. A push, swipe or tap on a stair
 * picks a neighbour from the arrow targets. Depart then blocks play and records the new area, and
 * Arrive gives play back once the delay or the wipe has run. Unlocking is a separate path:
 * AreaUnlock checks the price or condition and Open changes the state. Parts that a new level
 * reveals are raised by a tween that does not touch the current area.
 */
#include "rules/areas/AreaMoveSystem.h"

#include "engine/physics/Collider.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/AreaQueries.h"
#include "game/world/GameEnvironment.h"
#include "game/world/Layers.h"
#include "game/world/UnlockRequireObject.h"
#include "ui/areas/TransitionUI.h"

namespace stickworks {
namespace {

/// Each half of the wipe that hides a move by the stairs.
constexpr float fadePeriod = 0.3f;
// Matches Reveal in CameraSystem, which waits for 1 and glides for 1, so the part is up as the
// camera gets there.
constexpr float RISE_TIME = 2;

}  // namespace

void AreaMoveSystem::SetupGameStat() {
    gameStat->stairLayer = {Layers::STAIR};
    gameStat->currentArea = gameStat->gameEnvironment->areaInfos.front();
    gameStat->transitionUI->Object().SetActive(false);
    // Reads currentArea, so it has to follow the assignment above.
    AimArrows();
}

void AreaMoveSystem::SetupEvents() {
    // Signs may be null, and those without cameraMoveAfterUnlock raise nothing. The handlers below
    // copy this lambda, because the local is gone by the time they run. The tutorial event skips
    // the check and raises its part regardless of the flag.
    const auto riseIfRevealing = [this](const UnlockRequireObject* sign) {
        if (sign && sign->cameraMoveAfterUnlock) NewAreaMachineActivate(*sign);
    };
    gameEvent->onAreaMoveButtonPushed.Add(this, &AreaMoveSystem::MoveHorizontalArea);
    gameEvent->onSwiped.Add(this, &AreaMoveSystem::MoveArea);
    gameEvent->onTutorialCameraLevelup.Add(this, &AreaMoveSystem::NewAreaMachineActivate);
    gameEvent->onGeneratorUnlock.Add([=](ObjectLockComponent& lock) { riseIfRevealing(lock.unlockRequireObject); });
    gameEvent->onAppearNextRocket.Add(
        [=](LargeMachineComponent& station, int index) { riseIfRevealing(SignOfLevel(station, index)); });
    gameEvent->onAreaUnlockButtonPushed.Add(this, &AreaMoveSystem::AreaUnlock);
    gameEvent->onOneTouchBegin.Add(this, &AreaMoveSystem::OnOneTouchBegin);
    gameEvent->onChangeGameState.Add(this, &AreaMoveSystem::MoveMapArea);
}

void AreaMoveSystem::MoveHorizontalArea(MoveDirection direction) {
    AreaInfo* target = direction == MoveDirection::Left    ? gameStat->arrowTargetAreaInfo_Left
                       : direction == MoveDirection::Right ? gameStat->arrowTargetAreaInfo_Right
                                                           : nullptr;
    if (!target || gameStat->selectedHumanInfo.worker) return;
    // Raised before Depart, so listeners still find the area being left in currentArea.
    gameEvent->onAreaChangeStart(*target, direction, false);
    Depart(*target);
    // The camera's glide to the next area uses the same time, so play resumes as it ends.
    StartTween(TweenSystem::Delay(Resources().areaMoveAnimationTime, [this] { Arrive(); }));
}

void AreaMoveSystem::MoveArea(SwipeDirection swipe) {
    if (!gameStat->playable || gameStat->currentTutorial != TutorialState::Finish) return;
    // The view follows the finger.
    MoveHorizontalArea(swipe == SwipeDirection::Right ? MoveDirection::Left : MoveDirection::Right);
}

// The ray tests the stair layer only, and a hit without a StairComponent is ignored.
void AreaMoveSystem::OnOneTouchBegin(Vector3 touch) {
    if (!gameStat->playable) return;
    const RaycastHit hit = gameStat->RaycastFromScreen(touch, gameStat->stairLayer);
    const auto* stair = hit ? ComponentOf<StairComponent>(hit.collider->Object()) : nullptr;
    if (stair) MoveVerticalArea(stair->moveType);
}

// Any direction other than Up is taken as Down. Unlike a sideways move this raises no
// onAreaChangeStart; the camera follows through onMovedUnderground instead.
void AreaMoveSystem::MoveVerticalArea(MoveDirection direction) {
    AreaInfo* target =
        direction == MoveDirection::Up ? gameStat->arrowTargetAreaInfo_Up : gameStat->arrowTargetAreaInfo_Down;
    if (!target || gameStat->selectedHumanInfo.worker) return;
    Depart(*target);
    StartTween(TakeStairs(target));
}

Routine AreaMoveSystem::TakeStairs(AreaInfo* target) {
    TransitionUI& wipe = *gameStat->transitionUI;
    wipe.Object().SetActive(true);
    co_await wipe.FadeOut(fadePeriod);
    // Has to come between the two fades: the camera jumps on this event, and the wipe hides the
    // jump.
    gameEvent->onMovedUnderground(*target);
    co_await wipe.FadeIn(fadePeriod);
    wipe.Object().SetActive(false);
    Arrive();
}

// The area changes at departure, not on arrival. CameraSystem compares against it, so a level
// revealed in the area just left no longer pulls the camera back.
void AreaMoveSystem::Depart(AreaInfo& target) {
    gameStat->playable = false;
    gameStat->currentArea = &target;
    gameStat->currentMoveableArea = &CameraPointOf(target);
}

void AreaMoveSystem::Arrive() {
    gameStat->playable = true;
    // Done before the event, so that its listeners see the neighbours of the new area.
    AimArrows();
    gameEvent->onAreaChangeEnd(*gameStat->currentArea);
}

void AreaMoveSystem::AimArrows() {
    const AreaInfo& area = *gameStat->currentArea;
    gameStat->arrowTargetAreaInfo_Left = area.connectedArea_Left;
    gameStat->arrowTargetAreaInfo_Right = area.connectedArea_Right;
    gameStat->arrowTargetAreaInfo_Up = area.connectedArea_Up;
    gameStat->arrowTargetAreaInfo_Down = area.connectedArea_Down;
}

void AreaMoveSystem::AreaUnlock(AreaInfo& area) {
    // A negative level marks a closed area. A push on one already open, at level 0 or more,
    // returns here before it can be charged again.
    if (area.currentLevel >= 0) return;
    const LockInfo& lock = area.lockInfo;
    switch (lock.requireType) {
        case LockInfo::RequireType::Money:
            if (gameEvent->onConsumeMoney(lock.requireMoney)) Open(area);
            break;
        case LockInfo::RequireType::Ads:
            // Open runs only when the ad calls back, possibly much later, so the area captured by
            // reference must still exist then.
            gameEvent->onPlayRewardAd([this, &area] { Open(area); }, RewardAdsType::UnlockObject);
            break;
        case LockInfo::RequireType::LargeMachineLevel:
            if (IsRequirementMet(lock, *gameStat)) Open(area);
            break;
    }
}

void AreaMoveSystem::Open(AreaInfo& area) {
    area.currentLevel = 0;
    area.lockInfo.locked = false;
    gameEvent->onAreaUnlock(area);
}

void AreaMoveSystem::NewAreaMachineActivate(const UnlockRequireObject& sign) {
    Transform* part = gameStat->gameEnvironment->GetAreaLevelInfo(sign.nextMoveableArea)->areaParent;
    StartTween(TweenSystem::Tween(RISE_TIME, [part, from = part->LocalPosition()](float share) {
        // Only the height changes, from wherever the part stands to 0. From a height of -4, an
        // eased share of 0.5 puts it at -2. The clamp keeps a curve that overshoots from lifting
        // it past 0.
        part->SetLocalPosition(Lerp(from, {from.x, 0, from.z}, Clamp01(Resources().easeOut.Evaluate(share))));
    }));
}

void AreaMoveSystem::MoveMapArea(bool isMap) {
    gameStat->currentState = isMap ? GameState::Map : GameState::Main;
}

}  // namespace stickworks
