/*
 * Decides when the HUD's shop button may be seen, when it wears its badge, and what happens as the
 * shop window opens and closes. Two inputs drive this: the saved flag hasShopUIOpened and whether
 * the window is active. The setup and the first opening raise the flag, and nothing here lowers
 * it. The badge is worked out afresh from the saved data and the game's state whenever something
 * calls for it, so no copy of its state has to be kept in step.
 */
#include "ui/shop/ShopUIManager.h"

#include "framework/ecs/EntityManager.h"
#include "framework/util/Lists.h"
#include "game/components/StationComponents.h"
#include "game/data/ShopData.h"
#include "game/data/SkinUnlockRequireInfos.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/shop/ExchangeDiamondUIManager.h"
#include "ui/shop/ShopUI.h"
#include "ui/shop/ShopViews.h"

namespace stickworks {

// These events change what the badge is worked out from: the diamonds held, the price of the next
// level upgrade, and which skins are still locked.
void ShopUIManager::SetupEvent() {
    constexpr auto RENEW = &ShopUIManager::ExclamationIconSetInteractive;
    gameEvent->onChangeCurrentLoopDiamond.Add(this, RENEW);
    gameEvent->onHumanLevelUpgraded.Add(this, RENEW);
    gameEvent->onSkinUnlocked.Add(this, RENEW);
}

void ShopUIManager::OtherSetup() {
    // A workshop that has launched a rocket, in this loop or an earlier one, has its shop; this is not saved.
    bool& opened = Saved().loopData.hasShopUIOpened;
    // One station with a spawn level above 0 is enough. The flag is only raised here, so one that
    // was saved as true stays true.
    entityManager->Foreach<RocketStationComponentGroup>([&](const RocketStationComponentGroup& station) {
        if (station.data2->machineSpawnLevel > 0) opened = true;
    });
    if (gameStat->loopCount > 0) opened = true;
    ExclamationIconSetInteractive();
}

void ShopUIManager::SetupButtonListeners() {
    BindClick(*mainGameCanvasItems->shopUIActivateButton->button, this, &ShopUIManager::OpenShopWindow);
    BindClick(*View().closeButton, this, &ShopUIManager::OnCloseShopWindow);
    // The tabs switch the pages by themselves; the hub gives them their click.
    for (const ShopTabs::Tab& tab : View().tabs->tabs) UseButton(*tab.button);
}

void ShopUIManager::RenewAllButtonsInteractive() {
    ShopActivateButton& button = *mainGameCanvasItems->shopUIActivateButton;
    if (!Saved().loopData.hasShopUIOpened) return button.Object().SetActive(false);
    button.RenewButtonInteractable(!button.IsForced());
}

void ShopUIManager::WindowForceActivate(bool) {
    // A window that is already closed must not get a click, as that would run the close handlers
    // for nothing. An open one is closed through its button rather than hidden directly, so that
    // all the bindings of the click run.
    if (!View().Object().IsActiveSelf()) return;
    View().closeButton->onClick();
    gameEvent->onChangeInstActive(true);
}

ShopUI& ShopUIManager::View() const {
    return *mainGameCanvasItems->shopUI;
}

void ShopUIManager::OpenShopWindow() {
    if (!gameStat->playable) return;
    gameEvent->onChangeInstActive(false);
    View().Object().SetActive(true);
    // Looked up at every opening, so an offer that was taken since the last one is gone.
    View().noAdsUI->contentRoot->SetActive(!Saved().removeAds);
    gameEvent->onShopUIOpened();
    // Must follow the activation above: the badge goes out because the window now counts as
    // active.
    ExclamationIconSetInteractive();
    // The exchange raises the flag and hands back its old value, so the save below is made only by
    // the opening that raises it.
    if (std::exchange(Saved().loopData.hasShopUIOpened, true)) return;
    Singleton::Instance().Save();
    ExclamationIconSetInteractive();
}

void ShopUIManager::OnCloseShopWindow() {
    gameEvent->onChangeInstActive(true);
    ExclamationIconSetInteractive();
}

void ShopUIManager::ExclamationIconSetInteractive() {
    // An open window never has a badge. With the window closed, a flag that is not yet raised
    // lights it alone, whatever can be afforded.
    const bool shown = !View().Object().IsActiveSelf() && (!Saved().loopData.hasShopUIOpened || IsUpgradeAffordable() ||
                                                           IsSkinAffordable() || gameStat->IsGetableDailyReward());
    mainGameCanvasItems->shopUIActivateButton->exclamationIconParent->SetActive(shown);
}

// Only once the exchange is open: a badge must lead to something that can be had.
bool ShopUIManager::IsUpgradeAffordable() const {
    if (!ExchangeDiamondUIManager::IsUnlocked()) return false;
    // The limit is also the index of the price for raising it by one. With 10 types, limits 0 to 8
    // can still rise and 9 is the last; with only 6 prices, 5 is the last limit that has one.
    const int limit = gameStat->currentMaxHumanLevelMergeable;
    const auto& prices = Resources().humanMaxLevelUpgradeRequireList;
    return limit < CountOf(Resources().stickManMergeAbleTypes) - 1 && limit >= 0 && limit < CountOf(prices) &&
           gameStat->loopDiamond >= prices[limit];
}

bool ShopUIManager::IsSkinAffordable() const {
    return std::ranges::any_of(Resources().skinDatas, [this](const SkinData* skin) {
        // A skin with another kind of requirement gives null here and is passed over.
        const auto* price =
            dynamic_cast<const SkinUnlockRequireInfo_LoopDiamond*>(skin->skinUnlockRequireInfo.data.get());
        return price && !IsSkinUnlocked(*skin) && price->requireAmount <= gameStat->loopDiamond;
    });
}

}  // namespace stickworks
