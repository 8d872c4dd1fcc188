#include "rules/areas/CameraSystem.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/AreaQueries.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"
#include "ui/UISystem.h"

namespace stickworks {
namespace {

/// The camera waits so long for a new level to come up, and then takes as long to get there.
constexpr float REVEAL_TIME = 1;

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
    gameEvent->onCameraShake.Add(this, &CameraSystem::CameraShake);
}

void CameraSystem::SystemSetupBeforeStart() {
    JumpTo(CameraPointOf(*gameStat->gameEnvironment->areaInfos.front()));
}

void CameraSystem::CameraMoveToNextArea(AreaInfo& area) {
    StartTween(Glide(&CameraPointOf(area), Resources().areaMoveAnimationTime, &Resources().easeOut));
}

void CameraSystem::OnMovedUnderground(AreaInfo& area) {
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

Routine CameraSystem::Reveal(CameraMoveableArea* point, bool takesControl) {
    if (takesControl) SetPlayable(false);
    co_await TweenSystem::WaitTime(REVEAL_TIME);
    co_await Glide(point, REVEAL_TIME, &Resources().easeInOut);
    if (takesControl) SetPlayable(true);
}

Routine CameraSystem::Glide(CameraMoveableArea* point, float time, const Curve* ease) {
    const Vector3 from = restPosition;
    co_await TweenSystem::Tween(time, [&](float share) {
        restPosition = Lerp(from, point->cameraTransform->Position(), Clamp01(ease->Evaluate(share)));
        Place();
    });
    JumpTo(*point);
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
    gameStat->mainCamera->GetTransform().SetPosition(restPosition + shakeOffset);
}

}  // namespace stickworks
