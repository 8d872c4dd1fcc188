/*
 * Lets the merge button be pressed only while two free humans of the same type can be merged, and
 * turns a hold into repeated onAutoMergeButtonPushed events. Events that change the humans trigger
 * a new search for a pair.
 */
#include "ui/actions/MergeButtonManager.h"

#include <set>

#include "engine/animation/Animator.h"
#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/actions/ActionButtons.h"

namespace stickworks {

MergeButtonManager::MergeButtonManager()
    : hold(Resources().autoMergeMaximumInterval, Resources().autoMergeMinimumInterval,
           Resources().autoMergeAccelerationAmount) {}

void MergeButtonManager::SetupEvent() {
    const auto renew = [this] { RenewAllButtonsInteractive(); };
    gameEvent->onWorkerHold.Add(renew);
    gameEvent->onHumanPutGenerator.Add(renew);
    gameEvent->onHumanSpawned.Add(renew);
    gameEvent->onAutoMergeButtonPushed.Add(renew);
    gameEvent->onHumanLevelUpgraded.Add(renew);
    // The two humans just merged may still be listed when this event comes, so they are named to
    // be left out of the search.
    gameEvent->onMerged.Add([this](Entity&, MergeAbleComponent& character1, MergeAbleComponent& character2) {
        SetMergeButtonInteractive(&character1, &character2);
    });
    gameEvent->onWorkerHoldEnd.Add(&hold, &HoldRepeater::Release);
}

void MergeButtonManager::SetupButtonListeners() {
    BindHold(*mainGameCanvasItems->autoMergeButton->holdableButton, hold);
}

void MergeButtonManager::RenewAllButtonsInteractive() {
    SetMergeButtonInteractive(nullptr, nullptr);
}

void MergeButtonManager::OnUpdate(float deltaTime) {
    // The hold is told whether the button is usable, which changes as pairs run out.
    if (!hold.Step(deltaTime, mainGameCanvasItems->autoMergeButton->button->interactable)) return;
    gameEvent->onUIButtonPushed();
    gameEvent->onAutoMergeButtonPushed();
}

void MergeButtonManager::SetMergeButtonInteractive(const MergeAbleComponent* character1,
                                                   const MergeAbleComponent* character2) {
    std::set<const MergeAbleCharacterType*> seen;
    const bool hasPair = std::ranges::any_of(gameStat->GetMergeableFreeHuman(), [&](const HumanComponentGroup* human) {
        const MergeAbleComponent* character = human->data2;
        if (character == character1 || character == character2 || !gameStat->IsHumanMergeable(*character)) return false;
        // Inserting a type that is already in the set fails, and that means a pair: for types A,
        // B, A the third human ends the search.
        return !seen.insert(character->type).second;
    });
    // A pair alone is not enough: the button's own forcedInteractive flag must be set too.
    SetMergeButtonGraphic(hasPair && mainGameCanvasItems->autoMergeButton->forcedInteractive->forcedInteractive);
}

void MergeButtonManager::SetMergeButtonGraphic(bool isActive) {
    MergeButton& view = *mainGameCanvasItems->autoMergeButton;
    // A forced button counts as inactive here, for its animation as well as for pressing.
    const bool active = isActive && !view.IsForced();
    view.animator->SetBool("isActive", active);
    view.RenewButtonInteractable(active);
}

}  // namespace stickworks
