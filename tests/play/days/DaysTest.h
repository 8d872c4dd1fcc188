#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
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
    /// Until every human that has been asked for stands on the tray.
    void LetHumansLand() { Wait(3); }

    /// Quits, and plays on from the same records once so much time has passed.
    void PlayLater(double secondsAway) {
        Quit();
        options.now += std::llround(secondsAway * 1000);
        Play();
    }
    /// Shows the shop on its log-in page.
    static void OpenLoginRewards() {
        Items().shopUI->Object().SetActive(true);
        Items().shopUI->tabs->Select(LOGIN_TAB);
    }
    static constexpr std::size_t LOGIN_TAB = 2;
};

}  // namespace stickworks
