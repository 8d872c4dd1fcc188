/*
 * Keeps the battery income button in step with the player's money and the price of the next
 * upgrade, and replays its effect after each purchase. A click only raises
 * onBatteryIncomeButtonPushed; the view is renewed when onBatteryIncomeUpgrade comes back.
 */
#include "ui/actions/BatteryIncomeUpButtonManager.h"

#include "framework/runtime/Listeners.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "services/AdMediationManager.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"
#include "ui/actions/ActionButtons.h"

namespace stickworks {

void BatteryIncomeUpButtonManager::SetupEvent() {
    gameEvent->onChangeCurrentMoney.Add(this, &BatteryIncomeUpButtonManager::RenewAllButtonsInteractive);
    gameEvent->onBatteryIncomeUpgrade.Add(this, &BatteryIncomeUpButtonManager::OnBatteryIncomeUpgrade);
    Listen(AdMediationManager::Instance().onRewardAdPrepared, this,
           &BatteryIncomeUpButtonManager::RenewAllButtonsInteractive);

    // The effect hides its own object when its animation signals the end, which leaves it ready to
    // be shown again.
    auto& effectEnd = *mainGameCanvasItems->batteryIncomeButton->effectAnimator->Object().Get<AnimationEventListener>();
    Listen(effectEnd.onAnimationEventActivate_Object, [](SceneObject& effect) { effect.SetActive(false); });
}

void BatteryIncomeUpButtonManager::OtherSetup() {
    RenewPrice();
}

void BatteryIncomeUpButtonManager::SetupButtonListeners() {
    BindClick(*mainGameCanvasItems->batteryIncomeButton->button, [this] { gameEvent->onBatteryIncomeButtonPushed(); });
}

void BatteryIncomeUpButtonManager::RenewAllButtonsInteractive() {
    const bool affordable =
        UISystem::IsViewedMoneyGreaterThanViewedRequire(gameStat->money, gameStat->upgradeStatus_BatteryIncome.require);
    mainGameCanvasItems->batteryIncomeButton->RenewButtonInteractable(affordable);
}

void BatteryIncomeUpButtonManager::RenewPrice() {
    mainGameCanvasItems->batteryIncomeButton->RenewMoneyText(gameStat->upgradeStatus_BatteryIncome.require);
}

void BatteryIncomeUpButtonManager::OnBatteryIncomeUpgrade() {
    // Both calls read the price from gameStat, so it must have been raised before this event is
    // sent.
    RenewAllButtonsInteractive();
    RenewPrice();
    SceneObject& effect = mainGameCanvasItems->batteryIncomeButton->effectAnimator->Object();
    // The animation plays when its object is shown. Switching it off first restarts an effect that
    // is still running from the last purchase.
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace stickworks
