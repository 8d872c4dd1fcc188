/*
 * Drives the paid button, which buys while it is held, and the advertisement button, whose offered
 * level changes on a timer. Events about money, humans and merges renew whether each can be
 * pressed, and both need room on the field. OnUpdate runs the timer and turns a hold into repeated
 * onHumanAddButtonPushed events. The current offer and its remaining time live in gameStat, where
 * Offer sets them together with the icon.
 */
#include "ui/actions/HumanAddButtonsManager.h"

#include "engine/Engine.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityManager.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "services/AdMediationManager.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"
#include "ui/actions/ActionButtons.h"

namespace stickworks {
namespace {

/// A curve may give nothing but the level that is already offered.
constexpr int MAX_DRAWS = 32;

}  // namespace

HumanAddButtonsManager::HumanAddButtonsManager()
    : hold(Resources().autoHumanAddMaximumInterval, Resources().autoHumanAddMinimumInterval,
           Resources().autoHumanAddAccelerationAmount) {}

void HumanAddButtonsManager::SetupEvent() {
    gameEvent->onChangeCurrentMoney.Add(this, &HumanAddButtonsManager::RenewAllButtonsInteractive);
    // The money changes first: only now has the price risen and the human joined the field.
    gameEvent->onAddHuman.Add(this, &HumanAddButtonsManager::RenewAddHumanButtonText);
    gameEvent->onAddHuman.Add(this, &HumanAddButtonsManager::RenewAllButtonsInteractive);
    gameEvent->onMerged.Add(this, &HumanAddButtonsManager::RenewAllButtonsInteractive);
    // A hold is also ended from outside the button, here and on a change of game state, so that
    // buying does not run on.
    gameEvent->onWorkerHoldEnd.Add(&hold, &HoldRepeater::Release);
    gameEvent->onHumanLevelUpgraded.Add(this, &HumanAddButtonsManager::RenewAddHumanButtonsOnUpgrade);
    Listen(AdMediationManager::Instance().onRewardAdPrepared,
           [this] { SetHumanAdsButtonInteractive(HasRoomOnField()); });
    gameEvent->onChangeGameState.Add(&hold, &HoldRepeater::Release);
}

void HumanAddButtonsManager::OtherSetup() {
    // Sets an offer before anything reads it; RenewAddHumanButtonsOnUpgrade later compares its
    // level.
    Offer(ClampedAt(Resources().stickManTypes, gameStat->currentMaxHumanLevelOnField));
    RenewAllButtonsInteractive();
    RenewAddHumanButtonText();
}

void HumanAddButtonsManager::SetupAfterLoadSaveData() {
    // Loading is treated like an upgrade of the minimum level, which brings the icon in line with
    // the saved level.
    RenewAddHumanButtonsOnUpgrade(HumanLevelUpgradeType::Min);
}

void HumanAddButtonsManager::SetupButtonListeners() {
    BindClick(*mainGameCanvasItems->humanAdsAddButton->button, [this] { gameEvent->onHumanAdsAddButtonPushed(); });
    BindHold(*mainGameCanvasItems->humanAddButton->holdButtonInfo, hold);
}

void HumanAddButtonsManager::RenewAllButtonsInteractive() {
    const bool hasRoom = HasRoomOnField();
    SetHumanButtonInteractive(hasRoom);
    SetHumanAdsButtonInteractive(hasRoom);
}

void HumanAddButtonsManager::OnUpdate(float deltaTime) {
    SetHumanAdsButtonInfo(deltaTime);
    HumanAddButtonHold(deltaTime);
}

bool HumanAddButtonsManager::HasRoomOnField() const {
    // Humans assigned to a generator take no room: with a limit of 10, twelve humans of whom three
    // are assigned count as 9, and one more fits.
    const auto isFree = [](const HumanComponentGroup& human) { return !human.data1->targetPowerGenerator; };
    return entityManager->Count<HumanComponentGroup>(isFree) < Resources().maxHumanInField;
}

void HumanAddButtonsManager::SetHumanButtonInteractive(bool hasRoom) {
    HumanAddButton& view = *mainGameCanvasItems->humanAddButton;
    view.maxText->Object().SetActive(!hasRoom);
    view.RenewButtonInteractable(hasRoom && UISystem::IsViewedMoneyGreaterThanViewedRequire(
                                                gameStat->money, gameStat->upgradeStatus_AddHuman.require));
}

void HumanAddButtonsManager::RenewAddHumanButtonText() {
    mainGameCanvasItems->humanAddButton->RenewMoneyText(gameStat->upgradeStatus_AddHuman.require);
}

void HumanAddButtonsManager::RenewAddHumanButtonsOnUpgrade(HumanLevelUpgradeType type) {
    if (type != HumanLevelUpgradeType::Min) return;
    const int level = gameStat->currentMinHumanLevel;
    mainGameCanvasItems->humanAddButton->buttonIcon->sprite = Resources().stickManMergeAbleTypes[level]->iconTexture;
    // An offer below the new minimum has lost its worth: the counter at zero makes the next update
    // with a usable button draw another.
    if (Resources().GetIndexOfStickManLevel(gameStat->currentAdsHumanButtonTargetType) < level) {
        gameStat->adsHumanButtonRenewCounter = 0;
    }
}

void HumanAddButtonsManager::HumanAddButtonHold(float deltaTime) {
    if (!hold.Step(deltaTime, mainGameCanvasItems->humanAddButton->button->interactable)) return;
    // A repeat counts as a press of its own, so the general button event is raised along with the
    // purchase.
    gameEvent->onUIButtonPushed();
    gameEvent->onHumanAddButtonPushed();
}

void HumanAddButtonsManager::SetHumanAdsButtonInteractive(bool hasRoom) {
    HumanAdsAddButton& view = *mainGameCanvasItems->humanAdsAddButton;
    view.SetHumanMaxState(hasRoom);
    // SetHumanMaxState has already switched the button off and hidden the slider.
    if (!hasRoom) return;

    const bool usable = AdMediationManager::Instance().IsRewardedAdReady() && !view.IsForced();
    if (!usable) view.timeSlider->SetValue(0);
    view.RenewButtonInteractable(usable);
}

void HumanAddButtonsManager::SetHumanAdsButtonInfo(float deltaTime) {
    HumanAdsAddButton& view = *mainGameCanvasItems->humanAdsAddButton;
    // While the button cannot be pressed the counter stands still, so an offer does not run out
    // unseen and later goes on with the time it had left.
    if (!view.button->interactable) return view.timeSlider->SetValue(0);

    gameStat->adsHumanButtonRenewCounter -= deltaTime;
    if (gameStat->adsHumanButtonRenewCounter <= 0) Offer(ChangeAdsHumans());
    // The share of time left: 4 seconds of 10 give 0.4. A new offer has just refilled the counter,
    // so the slider jumps back to 1.
    view.timeSlider->SetValue(gameStat->adsHumanButtonRenewCounter / Resources().adsHumanButtonRenewTime);
}

/// Another level than the one on offer, below the best that the player has and may merge.
const MergeAbleCharacterType* HumanAddButtonsManager::ChangeAdsHumans() const {
    const auto& types = Resources().stickManMergeAbleTypes;
    const int levels = std::min(gameStat->currentMaxHumanLevelOnField, gameStat->currentMaxHumanLevelMergeable);
    // With fewer than two levels there is nothing to choose between, and the loop below would only
    // use up its draws.
    if (levels < 2) return types.front();

    const MergeAbleCharacterType* offered = gameStat->currentAdsHumanButtonTargetType;
    // An offer in the upper half of the list turns the curve round for the next draw: with 10
    // types, that is from index 5 on.
    const bool mirrored = IndexOf(types, offered) >= CountOf(types) / 2;
    const MergeAbleCharacterType* drawn = offered;
    // Draws again while the result equals the current offer. After the last draw that offer may be
    // returned unchanged, and it then simply starts a new period.
    for (int draw = 0; draw < MAX_DRAWS && drawn == offered; ++draw) {
        const float value = Clamp01(Resources().adsHumanChooseRateCurve.Evaluate(Dice().Value()));
        // With 5 levels, a value of 0.25 gives 1.25, rounded up to 2, so index 1; mirrored it is
        // 0.75, which gives index 3. A value of 0 leads to -1, which the clamp brings to the first
        // type.
        drawn = ClampedAt(types, static_cast<int>(std::ceil((mirrored ? 1 - value : value) * levels)) - 1);
    }
    return drawn;
}

void HumanAddButtonsManager::Offer(const MergeAbleCharacterType* type) {
    gameStat->currentAdsHumanButtonTargetType = type;
    gameStat->adsHumanButtonRenewCounter = Resources().adsHumanButtonRenewTime;
    mainGameCanvasItems->humanAdsAddButton->buttonIcon->sprite = type->iconTexture;
}

}  // namespace stickworks
