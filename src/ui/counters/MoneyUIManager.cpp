/*
 * Rewrites the coin text from the stored balance when one of the subscribed events is raised, and
 * skips the write while the text is held fixed.
 */
#include "ui/counters/MoneyUIManager.h"

#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"

namespace stickworks {

void MoneyUIManager::SetupEvent() {
    const auto renew = [this] { RenewMoneyUI(); };
    gameEvent->onChangeCurrentMoney.Add(renew);
    gameEvent->onAddHuman.Add(renew);
    gameEvent->onBatteryIncomeUpgrade.Add(renew);
    gameEvent->onGeneratorUnlock.Add(renew);
    gameEvent->onAreaUnlock.Add(renew);
    // Releasing the hold redraws nothing by itself; the next renewing event brings the text up to
    // date.
    gameEvent->onMoneyUIChangeFix.Assign([this](bool isFixed) { isFixedMoneyUI = isFixed; });
}

void MoneyUIManager::RenewMoneyUI() {
    if (!isFixedMoneyUI) mainGameCanvasItems->coinText->SetText(UISystem::DOLLAR_STRING + ShortAmount(gameStat->money));
}

}  // namespace stickworks
