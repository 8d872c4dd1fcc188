/*
 * Two highlights are driven from here. The glow of the lock signs is worked out afresh for every
 * locked entity when money or a human's level changes, and on each update while the game is
 * playable. The outline follows the touch: each move or stay takes the last one off and looks for
 * a new target, and the end of the touch clears it. The list of outlined renderers is kept between
 * touches for that purpose.
 */
#include "rules/feedback/FlushEffectManager.h"

#include "framework/ecs/EntityManager.h"
#include "framework/runtime/Listeners.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/UnlockRequireObject.h"
#include "production/workers/IWorkerPutablePoint.h"

namespace stickworks {
namespace {

constexpr NameId AdditiveParam = "_Additive";
constexpr float GLOW = 0.6f;
/// An ad can always be watched, so such a sign would never stop glowing.
constexpr std::string_view REQUIRETYPENAME_ADS = "Advertizement";

}  // namespace

void FlushEffectManager::SetupEvent() {
    gameEvent->onOneTouchMove.Add(this, &FlushEffectManager::PutTargetEffect);
    gameEvent->onOneTouchStayed.Add(this, &FlushEffectManager::PutTargetEffect);
    gameEvent->onOneTouchEnded.Add(this, &FlushEffectManager::ResetTargetEffect);
    gameEvent->onChangeCurrentMoney.Add(this, &FlushEffectManager::SetupUnlockEffect);
    gameEvent->onHumanLevelup.Add(this, &FlushEffectManager::SetupUnlockEffect);
}

void FlushEffectManager::OtherSetup() {
    SetupUnlockEffect();
}

void FlushEffectManager::OnUpdate(float) {
    if (gameStat->playable) SetupUnlockEffect();
}

void FlushEffectManager::SetupUnlockEffect() {
    entityManager.Foreach<ObjectLockComponentGroup>([this](const auto& group) {
        const ObjectLockComponent& lock = *group.data1;
        const UnlockRequireObject* sign = lock.unlockRequireObject;
        if (!lock.locked || !sign) return;

        const AUnlockRequireInfo& requirement = *sign->unlockRequireInfo.data;
        const bool isOffered = !sign->IsHeldBack() && requirement.RequireTypeName() != REQUIRETYPENAME_ADS;
        // Zero is written too, so a sign goes dark again once its price can no longer be paid.
        const float glow = isOffered && requirement.CanUnlock(*gameStat) ? GLOW : 0;
        for (Renderer* renderer : sign->groundRenderers) renderer->properties.Set(AdditiveParam, glow);
    });
}

void FlushEffectManager::PutTargetEffect(Vector3 touchPos) {
    // Comes before the early returns, so that the old outline goes even when there is no new
    // target.
    ResetTargetEffect();
    if (!gameStat->selectedHumanInfo.worker) return;

    // The ray starts from the touch shifted by the hold offset, not from the finger itself.
    const Vector3 heldAt = touchPos + Resources().humanHoldPosOffset * gameStat->screenRateFromSafeArea;
    const Entity* target =
        ColliderTriggerListener::OwnerOf(gameStat->RaycastFromScreen(heldAt, Resources().putableArea).collider);
    const auto* point = target ? target->sceneObject.Get<IFlushablePoint>() : nullptr;
    if (!point) return;

    currentFlushRenderers = point->GetFlushTargetRenderers(*gameStat);
    for (Renderer* renderer : currentFlushRenderers) renderer->SetOverlay(Resources().chosenEffectMaterial, true);
}

void FlushEffectManager::ResetTargetEffect() {
    for (Renderer* renderer : currentFlushRenderers) renderer->SetOverlay(Resources().chosenEffectMaterial, false);
    // Emptied so that a second reset does nothing.
    currentFlushRenderers.clear();
}

}  // namespace stickworks
