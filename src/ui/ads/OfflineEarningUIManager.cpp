/*
 * Opens the offline earning window through the window queue and reports the player's choice by
 * onGetOfflineEarning. Both buttons and a forced close end in CloseOfflineEarningUI.
 */
#include "ui/ads/OfflineEarningUIManager.h"

#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "services/AdMediationManager.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/ads/AdViews.h"
#include "ui/frame/WindowQueue.h"

namespace stickworks {

void OfflineEarningUIManager::SetupEvent() {
    gameEvent->onOpenOfflineEarningUI.Add(this, &OfflineEarningUIManager::OpenOfflineEarningUI);
    // An ad may become ready while the window is already open.
    Listen(AdMediationManager::Instance().onRewardAdPrepared, this, &OfflineEarningUIManager::RenewCollectButton);
}

void OfflineEarningUIManager::SetupButtonListeners() {
    BindClick(*View().collectButton, [this] { CloseOfflineEarningUI(OfflineEarningInfo::RewardType::Collect); });
    BindClick(*View().closeButton, [this] { CloseOfflineEarningUI(OfflineEarningInfo::RewardType::Close); });
}

void OfflineEarningUIManager::WindowForceActivate(bool isActive) {
    // Without the check for an active window, a forced close would report a choice for a window
    // that is not shown.
    if (!isActive && View().Object().IsActiveSelf()) CloseOfflineEarningUI(OfflineEarningInfo::RewardType::Close);
}

OfflineEarningUI& OfflineEarningUIManager::View() const {
    return *mainGameCanvasItems->offlineEarningUI;
}

void OfflineEarningUIManager::OpenOfflineEarningUI() {
    // The sum and the ad's readiness are read when the queue runs this, not when the event
    // arrives.
    windowQueue->Open(View().Object(), [this] {
        View().moneyText->SetText(ShortAmount(gameStat->offlineEarningInfo.getMoney));
        RenewCollectButton();
        View().Object().SetActive(true);
    });
}

void OfflineEarningUIManager::CloseOfflineEarningUI(OfflineEarningInfo::RewardType choice) {
    // Hidden first, so a listener that forces windows shut finds this one inactive and the choice
    // is not reported twice.
    View().Object().SetActive(false);
    gameEvent->onGetOfflineEarning(choice);
}

void OfflineEarningUIManager::RenewCollectButton() {
    View().collectButton->interactable = AdMediationManager::Instance().IsRewardedAdReady();
}

}  // namespace stickworks
