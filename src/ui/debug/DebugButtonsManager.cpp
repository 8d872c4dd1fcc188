/*
 * Binds the buttons of the debug panel to shortcuts that act on the current run. Some raise events
 * on the bus, others change the run's state or the save directly. The rocket toggle and the loop
 * shortcut end in ShowState, so that the panel shows the new values.
 */
#include "ui/debug/DebugButtonsManager.h"

#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/debug/DebugButtons.h"

namespace stickworks {
namespace {

constexpr int MONEY_GIFT = 1'000'000;
constexpr int SCREW_GIFT = 100;
constexpr int DIAMOND_GIFT = 10;
/// A sale of this many seconds, at once.
constexpr int PRICE_OFF_SECONDS = 10;

// Serves the manual save button, which makes both saves; AddLoop calls only Save.
void SaveBothRecords() {
    Singleton::Instance().BasicSave();
    Singleton::Instance().Save();
}

}  // namespace

// Waits for the save data, because the loop count on the panel is read from it.
void DebugButtonsManager::SetupAfterLoadSaveData() {
    ShowState();
}

// Uses Listen and not BindClick, so these buttons never enter the list behind GetUsedAllButtons,
// and GetButtonObject does not find them.
void DebugButtonsManager::SetupButtonListeners() {
    const DebugButtons& view = View();
    Listen(view.debugMenuActivateButton->onClick, this, &DebugButtonsManager::ToggleMenus);
    Listen(view.rocketBoostButton->onClick, this, &DebugButtonsManager::ToggleRocketBoost);
    Listen(view.getMoneyButton->onClick, [this] { gameEvent->onGetMoney(MONEY_GIFT, {}); });
    Listen(view.getScrewButton->onClick, this, &DebugButtonsManager::GetScrew);
    Listen(view.getLoopDiamondButton->onClick, [this] { gameEvent->onGetLoopDiamond(DIAMOND_GIFT, true); });
    Listen(view.manualSaveButton->onClick, &SaveBothRecords);
    Listen(view.loopCountAddButton->onClick, this, &DebugButtonsManager::AddLoop);
    // Spawns from the last entry of the type list, which must not be empty.
    Listen(view.getMaxHumanButton->onClick, [this] {
        gameEvent->onSpawnHuman(Resources().stickManTypes.back()->template_, HumanSpawn::INITIAL, HumanSpawn::FALLS);
    });
    Listen(view.adsPriceOffStartButton->onClick,
           [this] { gameEvent->onStartPriceOff("removeads", 0.3f, PRICE_OFF_SECONDS); });
    Listen(view.human3PriceOffStartButton->onClick,
           [this] { gameEvent->onStartPriceOff("human.3", 0.5f, PRICE_OFF_SECONDS); });
}

DebugButtons& DebugButtonsManager::View() const {
    return *mainGameCanvasItems->debugButtons;
}

void DebugButtonsManager::ShowState() {
    View().rocketBoostCheckImage->SetActive(gameStat->debug_isBoostRocket);
    View().currentLoopCountText->SetText(std::to_string(Saved().loopData.loopCount));
}

void DebugButtonsManager::ToggleMenus() {
    SceneObject& menus = *View().debugMenusRoot;
    // The object's own state is what gets flipped, so there is no separate flag to keep in step.
    menus.SetActive(!menus.IsActiveSelf());
}

void DebugButtonsManager::ToggleRocketBoost() {
    gameStat->debug_isBoostRocket = !gameStat->debug_isBoostRocket;
    ShowState();
}

void DebugButtonsManager::GetScrew() {
    // The total is written before the event, because the screw counter redraws from the stat and
    // ignores the amount that the event carries.
    gameStat->currentScrew = SaturatingAdd(gameStat->currentScrew, SCREW_GIFT);
    gameEvent->onChangeCurrentScrew(SCREW_GIFT);
}

// The next start finds the loop pending, and begins it. Until then the run stays on the planet that it has built, as
// it does when the UFO takes off: a count ahead of the map has no planet to show.
void DebugButtonsManager::AddLoop() {
    LoopData& loop = Saved().loopData;
    // Count and flag are both set before the one Save, so that they are stored together.
    loop.loopCount = SaturatingAdd(loop.loopCount, 1);
    Saved().isLoopActive = true;
    Singleton::Instance().Save();
    ShowState();
}

}  // namespace stickworks
