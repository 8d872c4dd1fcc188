/*
 * Toggles the ad break notice in answer to onActivateAdBreakUI and, when showing it, fills it from
 * gameStat->adBreakInfo. That record must therefore be complete before the event is raised with
 * true.
 */
#include "ui/ads/AdBreakUIManager.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/ads/AdViews.h"

namespace stickworks {

void AdBreakUIManager::SetupEvent() {
    gameEvent->onActivateAdBreakUI.Add(this, &AdBreakUIManager::WindowForceActivate);
}

void AdBreakUIManager::WindowForceActivate(bool isActive) {
    const AdBreakUI& view = *mainGameCanvasItems->adBreakUI;
    view.Object().SetActive(isActive);
    if (!isActive) return;

    const AdBreakInfo& adBreak = gameStat->adBreakInfo;
    // A type other than Money takes the human root, so exactly one root is active.
    const bool paysMoney = adBreak.currentRewardType == AdBreakInfo::RewardType::Money;
    view.moneyRoot->SetActive(paysMoney);
    view.humanRoot->SetActive(!paysMoney);
    if (paysMoney) {
        view.moneyText->SetText(ShortAmount(adBreak.getInteger));
    } else {
        // Here getInteger picks an entry of stickManTypes, whereas for money it is the amount
        // itself.
        view.humanImage->sprite = ClampedAt(Resources().stickManTypes, adBreak.getInteger)->iconTexture;
    }
}

}  // namespace stickworks
