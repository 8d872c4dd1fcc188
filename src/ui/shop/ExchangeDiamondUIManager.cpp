/*
 * Covers or uncovers the shop's diamond exchange, by the save once it is loaded and afterwards by
 * the skin event, which only ever uncovers it.
 */
#include "ui/shop/ExchangeDiamondUIManager.h"

#include "game/state/GameEvent.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/shop/ShopUI.h"

namespace stickworks {

void ExchangeDiamondUIManager::SetupEvent() {
    gameEvent->onSkinUnlocked.Add([this] { SetLocked(false); });
}

void ExchangeDiamondUIManager::SetupAfterLoadSaveData() {
    SetLocked(!IsUnlocked());
}

bool ExchangeDiamondUIManager::IsUnlocked() {
    const auto& unlocks = Saved().skinUnlockInfos.elementList;
    // An entry in the list is not enough: its value has to be true as well.
    const bool anySkin = std::ranges::any_of(unlocks, [](const auto& skin) { return skin.value; });
    return Saved().loopData.loopCount > 0 || anySkin;
}

void ExchangeDiamondUIManager::SetLocked(bool locked) {
    mainGameCanvasItems->shopUI->exchangeLockRoot->SetActive(locked);
    mainGameCanvasItems->shopUI->exchangeWords->SetActive(!locked);
}

}  // namespace stickworks
