#pragma once

#include "engine/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/world/AreaInfo.h"
#include "game/world/GameEnvironment.h"
#include "support/WorkshopTest.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/shop/ShopUI.h"
#include "ui/shop/ShopViews.h"

namespace stickworks {

/// The workshop of a player who has launched his first rocket, so that the missions are open to him.
class DaysTest : public WorkshopTest {
protected:
    DaysTest() {
        save.isMissionActivate = true;
        save.currencyUnlockInfo = {.isUnlock_Screw = true, .isUnlock_LoopDiamond = true};
    }

    static MainGameCanvasItems& Items() {
        return *FindActiveObjects("mainGameCanvas").at(0)->Get<MainGameCanvasItems>();
    }
    static std::string TextOf(const std::string& path) { return FindActiveObjects(path).at(0)->Get<Text>()->GetText(); }
    static int HumansOfLevel(int level) {
        return static_cast<int>(std::ranges::count(HumanStates(), level, &HumanState::level));
    }
    static bool Usable(const std::string& path) { return FindActiveObjects(path).at(0)->Get<Button>()->interactable; }
    /// The visible texts that are a phrase of English and of no other language.
    static std::vector<std::string> EnglishTexts() {
        const std::vector<Language>& languages = Engine::Current().localization.Languages();
        std::vector<std::string> found;
        for (const auto& [tableName, table] : languages[0].tables) {
            for (const auto& [key, english] : table.entries) {
                const bool isShown = std::ranges::count(Ui(), english, &UiElement::text) > 0;
                if (isShown && english != languages[1].tables.at(tableName).Get(key)) found.push_back(english);
            }
        }
        return found;
    }
    /// Until every human that has been asked for stands on the tray.
    void LetHumansLand() { Wait(3); }

    /// Quits, and plays on from the same records once so much time has passed.
    void PlayLater(double secondsAway) {
        Quit();
        options.now += std::llround(secondsAway * 1000);
        Play();
    }
    /// Pays the UFO and sits out the flight. The game is on the next planet, in a new run, when it returns.
    void FlyToTheNextPlanet() {
        Bus().onGetScrew(Stat().GetCurrentRequireScrew());
        for (AreaInfo* area : Stat().gameEnvironment->areaInfos) {
            area->currentLevel = std::max(area->currentLevel, 0);
            area->lockInfo.locked = false;
        }
        for (int step = 0; step < 3; ++step) {
            Bus().onAreaMoveButtonPushed(MoveDirection::Right);
            Wait(1);
        }
        Tap("UFO_Station");
        Wait(0.6);
        Tap("yesButton");
        ASSERT_TRUE(WaitUntil([] { return !LoadedRun(); }, 60));
        ASSERT_TRUE(WaitUntil(LoadedRun));
        Wait(1);
    }
    /// Shows the shop on its log-in page.
    static void OpenLoginRewards() {
        Items().shopUI->Object().SetActive(true);
        Items().shopUI->tabs->Select(LOGIN_TAB);
    }
    static constexpr std::size_t LOGIN_TAB = 2;
};

}  // namespace stickworks
