/*
 * Switches the boost button between an idle and a boosting look and shows the time left. The
 * button appears once enough humans have been seated; a press asks for a rewarded advertisement,
 * whose reward fills the boost time and raises onBoostStart.
 */
#include "ui/actions/BoostButtonManager.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "services/AdMediationManager.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/actions/ActionButtons.h"

namespace stickworks {
namespace {

/// The button cannot be pressed during a boost, but must not look grey.
constexpr Color BOOSTING_BUTTONCOLOR{1, 1, 1, 1};

}  // namespace

void BoostButtonManager::SetupEvent() {
    // The connection is kept so that counting can stop once the button has appeared.
    humanSeated = gameEvent->onHumanPutGenerator.Connect(this, &BoostButtonManager::CountSetHumanNumbers);
    gameEvent->onSetGraphicBoostButton.Add(this, &BoostButtonManager::OnSetGraphicBoostButton);
    Listen(AdMediationManager::Instance().onRewardAdPrepared, [this] { OnSetGraphicBoostButton(true); });
    gameEvent->onBoostStart.Add([this] { ShowCountdown(true); });
    gameEvent->onBoostEnd.Add([this] { ShowCountdown(false); });
    gameEvent->onUFOActivate.Add([this] { ShowCountdown(false); });
    gameEvent->onGameConnectiveReset.Add([this] { SetIdleLook(true); });
    // SetBoostingLook overwrites this colour, and SetIdleLook puts it back.
    disabledColor = View().button->disabledColor;
}

void BoostButtonManager::SetupAfterLoadSaveData() {
    if (!Saved().hyperBoostInfo.isHyperBoost) return;
    ShowCountdown(true);
    SetBoostingLook();
}

void BoostButtonManager::SetupButtonListeners() {
    BindClick(*View().button, this, &BoostButtonManager::OnPushedBoostButton);
}

void BoostButtonManager::RenewAllButtonsInteractive() {
    OnSetGraphicBoostButton(AdMediationManager::Instance().IsRewardedAdReady());
}

void BoostButtonManager::OnUpdate(float) {
    if (!gameStat->isBoosting) return;
    // Shows seconds and hundredths, not minutes: 12.5 seconds become 1250 and read "12:50". A time
    // below zero reads "00:00".
    const int hundredths = std::max(SaturateToInt(gameStat->boostTimeCount * 100.0), 0);
    View().boostTimeCountText->SetText(fmt::format("{:02}:{:02}", hundredths / 100, hundredths % 100));
}

BoostButton& BoostButtonManager::View() const {
    return *mainGameCanvasItems->boostButton;
}

void BoostButtonManager::CountSetHumanNumbers() {
    // With a maximum of 3, the first two humans only count and the third reveals the button. While
    // it is forced hidden the count goes on, so the next human after that reveals it.
    if (++setHumanCount < gameStat->maxSetHumanNumbers || View().IsForcedHidden()) return;
    View().button->Object().SetActive(true);
    RenewAllButtonsInteractive();
    humanSeated.Disconnect();
}

void BoostButtonManager::OnPushedBoostButton() {
    const auto reward = [this] {
        // The time is filled before the event, so its listeners find a full period.
        gameStat->boostTimeCount = gameStat->boostPeriod;
        gameEvent->onBoostStart();
    };
    gameEvent->onPlayRewardAd(reward, RewardAdsType::Boost);
}

void BoostButtonManager::OnSetGraphicBoostButton(bool activate) {
    // A running boost wins over the argument.
    if (gameStat->isBoosting) return SetBoostingLook();
    SetIdleLook(activate);
}

void BoostButtonManager::SetIdleLook(bool activate) {
    View().button->disabledColor = disabledColor;
    View().RenewButtonInteractable(activate && !View().IsForced());
    View().animator->Play("Idle");
}

void BoostButtonManager::SetBoostingLook() {
    // The order matters: renewing as usable gives text and icon their active colours, then the
    // button is blocked directly, without a redraw that would grey them.
    View().RenewButtonInteractable(true);
    View().button->disabledColor = BOOSTING_BUTTONCOLOR;
    View().button->interactable = false;
    View().animator->Play("Boosting");
}

void BoostButtonManager::ShowCountdown(bool shown) {
    View().boostTimeCountText->Object().SetActive(shown);
}

}  // namespace stickworks
