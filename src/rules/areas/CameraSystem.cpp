#include "rules/areas/CameraSystem.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/AreaQueries.h"
#include "game/world/GameEnvironment.h"
#include "game/world/StageMap.h"
#include "game/world/UnlockRequireObject.h"
#include "ui/UISystem.h"

namespace stickworks {
namespace {

/// The camera waits so long for a new level to come up, and then takes as long to get there.
constexpr float REVEAL_TIME = 1;
/// The rocket stands near the top of the screen, under the counters. The camera climbs a little faster than it, so that
/// it sinks into the open band below them while it gathers speed and the buildings behind the site come down into
/// sight; over the last stretch the camera slows to a stop, the rocket races off over them and, once it is gone, the
/// camera settles back.
constexpr float LAUNCH_FOLLOW_SHARE = 1.25f;
constexpr float LAUNCH_MOST_LIFT = 8;
constexpr float LAUNCH_SLOWING = 3;
constexpr float LAUNCH_SETTLE_TIME = 1.5f;

/// The camera's rise for the rocket's: a share of it at first, then slowing smoothly to the most.
float LiftFor(float climb) {
    climb *= LAUNCH_FOLLOW_SHARE;
    const float slowFrom = LAUNCH_MOST_LIFT - LAUNCH_SLOWING / 2;
    if (climb <= slowFrom) return std::max(climb, 0.f);
    const float left = std::max(slowFrom + LAUNCH_SLOWING - climb, 0.f);
    return LAUNCH_MOST_LIFT - left * left / (2 * LAUNCH_SLOWING);
}

float ShakeStrength(ShakeType type, float share) {
    if (type == ShakeType::EaseOut) return Resources().easeIn.Evaluate(1 - share);
    if (type == ShakeType::EaseIn) return Resources().easeOut.Evaluate(share);
    return 1;
}

}  // namespace

void CameraSystem::SetupEvents() {
    gameEvent->onGeneratorUnlock.Add(
        [this](ObjectLockComponent& lock) { CameraMoveToExpandArea(lock.unlockRequireObject); });
    gameEvent->onAppearNextRocket.Add(
        [this](LargeMachineComponent& station, int index) { CameraMoveToExpandArea(SignOfLevel(station, index)); });
    gameEvent->onTutorialCameraLevelup.Add(this, &CameraSystem::CameraMoveToExpandAreaOnTutorial);
    gameEvent->onAreaChangeStart.Add([this](AreaInfo& next, MoveDirection, bool) { CameraMoveToNextArea(next); });
    gameEvent->onMovedUnderground.Add(this, &CameraSystem::OnMovedUnderground);
    gameEvent->onOneTouchBegin.Add(this, &CameraSystem::CameraMoveStart);
    gameEvent->onOneTouchMove.Add(this, &CameraSystem::CameraMove);
    gameEvent->onCameraShake.Add(this, &CameraSystem::CameraShake);
    gameEvent->onChangeGameState.Add(this, &CameraSystem::OnChangeGameState);
    gameEvent->onFireRocket.Add([this](RocketStationComponent&, RocketComponent& rocket) {
        followedRocket = &rocket;
        StartTween(FollowLaunch(&rocket));
    });
    gameEvent->onFireRocketEnded.Add([this](RocketComponent& rocket) {
        if (followedRocket == &rocket) followedRocket = nullptr;
    });
}

void CameraSystem::SystemSetupBeforeStart() {
    const GameEnvironment& stage = *gameStat->gameEnvironment;
    JumpTo(CameraPointOf(*stage.areaInfos.front()));
    const int farthestPlanet = gameStat->loopCount + gameStat->scrollEnablePlanetNumbers;
    minCameraPosZ = stage.mapCameraTransform->Position().z;
    maxCameraPosZ = minCameraPosZ + gameStat->stageMap->planetDistance * farthestPlanet;
}

void CameraSystem::CameraMoveToNextArea(AreaInfo& area) {
    StartTween(Glide(TakeMove(true), &CameraPointOf(area), Resources().areaMoveAnimationTime, &Resources().easeOut));
}

void CameraSystem::OnMovedUnderground(AreaInfo& area) {
    TakeMove(true);
    JumpTo(CameraPointOf(area));
}

void CameraSystem::CameraMoveToExpandArea(const UnlockRequireObject* sign) {
    if (!sign || !sign->cameraMoveAfterUnlock) return;
    // A station may reach its next level after the player has left; the camera stays with him.
    if (gameStat->gameEnvironment->GetAreaInfo(sign->nextMoveableArea) != gameStat->currentArea) return;
    StartTween(Reveal(sign->nextMoveableArea, /*takesControl=*/true));
}

void CameraSystem::CameraMoveToExpandAreaOnTutorial(UnlockRequireObject& sign) {
    StartTween(Reveal(sign.nextMoveableArea, /*takesControl=*/false));
}

void CameraSystem::CameraShake(float time, float power, ShakeType type) {
    StartTween(TweenSystem::Tween(time, [this, power, type](float share) {
        const Vector3 reach(share < 1 ? power * ShakeStrength(type, share) : 0);
        shakeOffset = Engine::Current().random.InBox(-reach, reach);
        Place();
    }));
}

void CameraSystem::OnChangeGameState(bool isMap) {
    gameStat->currentCamera = isMap ? gameStat->subCamera : gameStat->mainCamera;
    gameStat->mainCamera->SetEnabled(!isMap);
    gameStat->subCamera->SetEnabled(isMap);
    if (!isMap) return;
    const GameEnvironment& stage = *gameStat->gameEnvironment;
    const Vector3 planet = gameStat->stageMap->planets.at(gameStat->loopCount)->GetTransform().Position();
    const Vector3 offset = stage.mapCameraTransform->Position() - stage.mapTransform->Position();
    gameStat->subCamera->GetTransform().SetPose(planet + offset, stage.mapCameraTransform->Rotation());
}

void CameraSystem::CameraMoveStart(Vector3 touchPos) {
    if (CanScroll()) prevTouchPos = touchPos;
}

void CameraSystem::CameraMove(Vector3 touchPos) {
    if (!CanScroll() || glm::distance(touchPos, prevTouchPos) < Resources().cameraMoveMinThreshold) return;
    const float pull = (touchPos.y - prevTouchPos.y) / gameStat->screenRateFromSafeArea;
    prevTouchPos = touchPos;

    Transform& camera = gameStat->subCamera->GetTransform();
    Vector3 position = camera.Position();
    position.z -= pull * Resources().cameraMovePower * TweenSystem::TimeInFrame();
    position.z = std::clamp(position.z, minCameraPosZ, maxCameraPosZ);
    camera.SetPosition(position);
}

bool CameraSystem::CanScroll() const {
    return gameStat->playable && gameStat->currentState == GameState::Map;
}

Routine CameraSystem::FollowLaunch(RocketComponent* rocket) {
    const Transform& body = rocket->owner->transform;
    const float start = body.Position().y;
    while (followedRocket == rocket && (launchLift < LAUNCH_MOST_LIFT || gameStat->IsVisible(body.Position()))) {
        launchLift = LiftFor(body.Position().y - start);
        Place();
        co_await NextStep{};
    }
    const float from = launchLift;
    co_await TweenSystem::Tween(LAUNCH_SETTLE_TIME, [&](float share) {
        launchLift = from * (1 - Clamp01(Resources().easeInOut.Evaluate(share)));
        Place();
    });
}

Routine CameraSystem::Reveal(CameraMoveableArea* point, bool takesControl) {
    const int move = TakeMove(false);
    if (takesControl) SetPlayable(false);
    co_await TweenSystem::WaitTime(REVEAL_TIME);
    co_await Glide(move, point, REVEAL_TIME, &Resources().easeInOut);
    // A launch gives play back before its reveal ends; a player who left meanwhile has his own move give it back.
    if (takesControl && lastPlayersMove < move) SetPlayable(true);
}

Routine CameraSystem::Glide(int move, CameraMoveableArea* point, float time, const Curve* ease) {
    const Vector3 from = restPosition;
    co_await TweenSystem::Tween(time, [&](float share) {
        if (move != lastMove) return;
        restPosition = Lerp(from, point->cameraTransform->Position(), Clamp01(ease->Evaluate(share)));
        Place();
    });
    if (move == lastMove) JumpTo(*point);
}

int CameraSystem::TakeMove(bool isPlayers) {
    ++lastMove;
    if (isPlayers) lastPlayersMove = lastMove;
    return lastMove;
}

void CameraSystem::SetPlayable(bool playable) {
    gameStat->playable = playable;
    gameEvent->onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES,
                                        playable ? ForceMode::nonFored : ForceMode::unInteractive);
}

void CameraSystem::JumpTo(CameraMoveableArea& point) {
    gameStat->currentMoveableArea = &point;
    restPosition = point.cameraTransform->Position();
    Place();
}

void CameraSystem::Place() {
    gameStat->mainCamera->GetTransform().SetPosition(restPosition + shakeOffset + UP * launchLift);
}

}  // namespace stickworks
