/*
 * Carries the daily spin from the HUD button to the reward. A click opens the window and raises
 * playingDailySpin; once the spin scene is loaded, the first tap or the close button, whichever
 * comes first, lowers it again. The finished run reports through the shared hand-over record, and
 * the result window then leads either to Collect, which pays out and returns to the HUD, or to
 * OneMoreSpin, which raises the flag for another round. Closing before the tap keeps today's spin,
 * since canPlayDailySpin is cleared in the payout.
 */
#include "ui/spin/DailySpinUIManager.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "services/AdMediationManager.h"
#include "ui/AllCanvases.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"
#include "ui/spin/DailySpinViews.h"

namespace stickworks {
namespace {

SceneConnectData& Connected() {
    return Singleton::Instance().sceneConnectData;
}

}  // namespace

void DailySpinUIManager::SetupEvent() {
    Listen(Connected().onFinishedSpinRagdoll, this, &DailySpinUIManager::OnFinishedSpinRagdoll);
    Listen(AdMediationManager::Instance().onRewardAdPrepared, this, &DailySpinUIManager::RenewAdButton);
    gameEvent->onOneTouchBegin.Add(this, &DailySpinUIManager::OnOneTouchBegin);
}

void DailySpinUIManager::OtherSetup() {
    // The record is shared with the spin scene, so the count is set to zero here rather than left
    // at whatever it last held.
    Connected().getAmount = 0;
    UpdateDailySpinButtonActive();
}

void DailySpinUIManager::SetupButtonListeners() {
    BindClick(*mainGameCanvasItems->dailySpinButton->button, this, &DailySpinUIManager::OnClickDailySpinButton);
    // The hub gives only the HUD button its click; the window's own sounds are its handlers' business.
    Listen(SpinView().closeButton->onClick, this, &DailySpinUIManager::OnCloseBeforeTap);
}

void DailySpinUIManager::RenewAllButtonsInteractive() {
    UpdateDailySpinButtonActive();
}

void DailySpinUIManager::UpdateDailySpinButtonActive() {
    DailySpinButton& button = *mainGameCanvasItems->dailySpinButton;
    const bool canPlay = Saved().canPlayDailySpin;
    button.RenewButtonInteractable(canPlay);
    button.exclamationMark->SetActive(canPlay);
}

void DailySpinUIManager::OnClickDailySpinButton() {
    if (!gameStat->playable) return;
    gameEvent->onPlayableChange(false);
    gameEvent->onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES, ForceMode::unInteractive);
    // Raising this does not wait for the spin scene, which is why the tap handlers also ask
    // IsSpinSceneLoaded.
    playingDailySpin = true;
    ShowHud(false);
    DailySpinUI& window = SpinView();
    window.Object().SetActive(true);
    window.spinTutorial->SetActive(true);
    window.closeButton->Object().SetActive(true);
    window.closeButton->interactable = true;
    // If the extra spin has already been taken, the result window offers the get button alone;
    // otherwise it offers the ad and close buttons.
    ShowResultButtons(!oneMoreSpin);
    gameEvent->onOpenDailySpinUI();
}

void DailySpinUIManager::OnOneTouchBegin(Vector3 /*touchPosition*/) {
    // A tap that comes before the scene is loaded changes nothing: the flag stays up and the hint
    // stays visible, so a later tap can still start the spin.
    if (!IsSpinSceneLoaded() || !playingDailySpin) return;
    playingDailySpin = false;
    SpinView().spinTutorial->SetActive(false);
    SpinView().closeButton->interactable = false;
    if (Connected().onStartDailySpin) Connected().onStartDailySpin();
}

void DailySpinUIManager::OnCloseBeforeTap() {
    if (!IsSpinSceneLoaded() || !playingDailySpin) return;
    playingDailySpin = false;
    gameEvent->onUIButtonPushed();
    if (Connected().onStartDailySpin) Connected().onStartDailySpin();
    ShowHud(true);
    // The game becomes playable once the spin scene has gone.
    gameEvent->onCloseDailySpinUI();
    gameEvent->onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES, ForceMode::nonFored);
    UpdateDailySpinButtonActive();
}

void DailySpinUIManager::OnFinishedSpinRagdoll() {
    const int amount = Connected().getAmount;
    DropRewardUI& window = ResultView();
    // With 3 caught, the text becomes "x3".
    window.amountText->SetText(fmt::format(fmt::runtime(AMOUNT_FORMAT), amount));
    window.Object().SetActive(true);
    RenewAdButton();
    // The handlers keep this run's amount by value, so a later change of the shared record does
    // not alter what is paid out.
    const auto collect = [this, amount] { Collect(amount); };
    dropRewardListeners.push_back(window.closeButton->onClick.Connect(collect));
    dropRewardListeners.push_back(window.getButton->onClick.Connect(collect));
    // The ad leads to OneMoreSpin with the amount already caught, which is handed on to the next
    // run instead of being paid out now.
    dropRewardListeners.push_back(window.adButton->onClick.Connect([this, amount] {
        gameEvent->onPlayRewardAd([this, amount] { OneMoreSpin(amount); }, RewardAdsType::OneMoreSpin);
    }));
}

void DailySpinUIManager::Collect(int amount) {
    // The payout clears canPlayDailySpin first; refreshing the button before it would leave the
    // button and its mark lit.
    GetDailySpinHuman(amount);
    UpdateDailySpinButtonActive();
    ResetDropRewardUIButton();
    ShowResultButtons(true);
}

void DailySpinUIManager::GetDailySpinHuman(int amount) {
    Saved().canPlayDailySpin = false;
    gameEvent->onUIButtonPushed();
    const Template* firstLevel = Resources().stickManMergeAbleTypes.front()->template_;
    // An amount of 3 spawns and adds three humans; 0 adds none, yet today's spin still counts as
    // used.
    for (int i = 0; i < amount; ++i) {
        gameEvent->onSpawnHuman(firstLevel, HumanSpawn::INITIAL, HumanSpawn::FALLS);
        gameEvent->onAddHuman();
    }
    Singleton::Instance().Save();
    playingDailySpin = false;
    ShowHud(true);
    gameEvent->onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES, ForceMode::nonFored);
    gameEvent->onCloseDailySpinUI();
}

void DailySpinUIManager::OneMoreSpin(int amount) {
    // The advertisement may end after the window has gone.
    if (!IsSpinSceneLoaded()) return;
    gameEvent->onUIButtonPushed();
    gameEvent->onOneMoreStartSpin(amount);
    playingDailySpin = true;
    oneMoreSpin = true;
    ResetDropRewardUIButton();
    ShowResultButtons(false);
    SpinView().spinTutorial->SetActive(true);
    SpinView().closeButton->interactable = true;
}

void DailySpinUIManager::ResetDropRewardUIButton() {
    ResultView().Object().SetActive(false);
    // Each finished run connects anew; if the old connections stayed, one click would also pay out
    // an earlier amount.
    dropRewardListeners.clear();
}

void DailySpinUIManager::ShowResultButtons(bool isFirstSpin) {
    DropRewardUI& window = ResultView();
    window.adButton->Object().SetActive(isFirstSpin);
    window.closeButton->Object().SetActive(isFirstSpin);
    window.getButton->Object().SetActive(!isFirstSpin);
}

void DailySpinUIManager::RenewAdButton() {
    ResultView().adButton->interactable = AdMediationManager::Instance().IsRewardedAdReady();
}

void DailySpinUIManager::ShowHud(bool isActive) {
    mainGameCanvasItems->Object().SetActive(isActive);
    // An ad break is announced on the HUD, so none may come while it is hidden.
    gameEvent->onChangeInstActive(isActive);
}

bool DailySpinUIManager::IsSpinSceneLoaded() const {
    return Engine::Current().FindScene(gameStat->spinSceneName) != nullptr;
}

DailySpinUI& DailySpinUIManager::SpinView() const {
    return *allCanvases->dailySpinUI;
}

DropRewardUI& DailySpinUIManager::ResultView() const {
    return *allCanvases->dropRewardUI;
}

}  // namespace stickworks
