/*
 * Shows the next merge level and its price, and redraws them as the game state changes. Events
 * drive it: a change of the loop diamonds touches the button alone, while an upgrade of kind Max
 * also changes the level picture and number. A click only raises an event, so the view changes
 * once the game reports back through the events bound in SetupEvent.
 */
#include "ui/shop/HumanLevelUpgradeUIManager.h"

#include <algorithm>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/AButton.h"
#include "ui/shop/ShopUI.h"
#include "ui/shop/ShopViews.h"

namespace stickworks {

void HumanLevelUpgradeUIManager::SetupEvent() {
    gameEvent->onChangeCurrentLoopDiamond.Add(this, &HumanLevelUpgradeUIManager::RenewUpgradeButton);
    gameEvent->onHumanLevelUpgraded.Add([this](HumanLevelUpgradeType type) {
        if (type == HumanLevelUpgradeType::Max) RenewLevelView();
        RenewUpgradeButton();
    });
}

void HumanLevelUpgradeUIManager::OtherSetup() {
    RenewLevelView();
    RenewUpgradeButton();
}

void HumanLevelUpgradeUIManager::SetupButtonListeners() {
    BindClick(*View().upgradeButton,
              [this] { gameEvent->onHumanLevelUpgradeButtonPushed(HumanLevelUpgradeType::Max); });
}

ShopContent_HumanLevelUpgrade& HumanLevelUpgradeUIManager::View() const {
    return *mainGameCanvasItems->shopUI->humanMaxLevelUpgradeUI;
}

void HumanLevelUpgradeUIManager::RenewLevelView() {
    // The level that the next trade lets the humans merge into, numbered as the level chart numbers it; once every
    // level is open, the last.
    const auto& levels = Resources().stickManMergeAbleTypes;
    // The clamp stops at the last index: with 10 levels, a limit of 3 shows index 4 as "5", and a
    // limit of 9 stays at index 9 as "10". The list must not be empty, or the bounds would cross.
    const int next = std::clamp(gameStat->currentMaxHumanLevelMergeable + 1, 0, CountOf(levels) - 1);
    View().currentLevelHumanImage->sprite = levels[next]->iconTexture;
    View().currentLevelText->SetText(std::to_string(next + 1));
}

void HumanLevelUpgradeUIManager::RenewUpgradeButton() {
    const auto& prices = Resources().humanMaxLevelUpgradeRequireList;
    // The price at this index pays for the step from this level to the next one.
    const int limit = gameStat->currentMaxHumanLevelMergeable;
    // No price is shown for the last level, past which there is none to raise to.
    const bool upgradable = limit >= 0 && limit < CountOf(prices) - 1;
    View().upgradeButtonIcon->Object().SetActive(upgradable);
    View().upgradeButtonText->Object().SetActive(upgradable);
    View().maxText->SetActive(!upgradable);
    // Leaving here keeps a limit outside the price list from being used as an index below.
    if (!upgradable) {
        View().upgradeButton->interactable = false;
        return;
    }
    // Having exactly the price is enough.
    const bool usable = gameStat->loopDiamond >= prices[limit];
    View().upgradeButton->interactable = usable;
    AButton::SetColor(*View().upgradeButtonIcon, usable);
    AButton::SetColor(*View().upgradeButtonText, usable);
    View().upgradeButtonText->SetText(std::to_string(prices[limit]));
}

}  // namespace stickworks
