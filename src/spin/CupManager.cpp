/*
 * Turns contacts with the cup into a running amount, kept in the singleton's hand-over record and
 * shown on the cup's text. Each counted figure is then announced on the scene's bus, where
 * SpinRagdollManager takes it out of play.
 */
#include "spin/CupManager.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

constexpr NameId GET_MOTION = "GetMotion";

}  // namespace

CupManager::CupManager(SpinStage& spinStage, SpinGameEvent& spinGameEvent)
    : AGameManager(spinStage), spinGameEvent(spinGameEvent) {
    spinStage.cup->onTriggerEnter.Add(this, &CupManager::OnTriggerEnter);
    ShowAmount();
}

void CupManager::OnTriggerEnter(Cup& cup, Collider& collider) {
    const SpinRagdoll* ragdoll = collider.Object().GetInParents<SpinRagdoll>();
    // Every limb of a figure touches the cup, and all but the first find it gone already.
    if (!ragdoll || !ragdoll->Object().IsActive()) return;
    int& amount = Singleton::Instance().sceneConnectData.getAmount;
    // Stops at the largest int instead of wrapping round.
    amount = SaturatingAdd(amount, 1);
    ShowAmount();
    cup.getEffectAnim->Restart(GET_MOTION);
    // Comes last: for the final figure this call also reports the end of the drop, and by then the
    // amount has to include it.
    spinGameEvent.onRemoveWallTriggerEnter(cup, collider);
}

void CupManager::ShowAmount() {
    spinStage.cup->humanGetText->SetText(
        fmt::format(fmt::runtime(AMOUNT_FORMAT), Singleton::Instance().sceneConnectData.getAmount));
}

}  // namespace stickworks
