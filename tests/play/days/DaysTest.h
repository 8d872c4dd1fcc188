#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "support/WorkshopTest.h"
#include "ui/MainGameCanvasItems.h"

namespace stickworks {

/// The workshop of a player who has launched his first rocket, so that the missions are open to him.
class DaysTest : public WorkshopTest {
protected:
    DaysTest() {
        save.isMissionActivate = true;
        save.currencyUnlockInfo = {.isUnlock_Screw = true, .isUnlock_LoopDiamond = true};
    }

    static MainGameCanvasItems& Items() { return *FindActiveObjects("mainGameCanvas").at(0)->Get<MainGameCanvasItems>(); }
    static std::string TextOf(const std::string& path) { return FindActiveObjects(path).at(0)->Get<Text>()->GetText(); }
    static int HumansOfLevel(int level) {
        return static_cast<int>(std::ranges::count(HumanStates(), level, &HumanState::level));
    }
    static bool Usable(const std::string& path) { return FindActiveObjects(path).at(0)->Get<Button>()->interactable; }
    /// Until every human that has been asked for stands on the tray.
    void LetHumansLand() { Wait(3); }
};

}  // namespace stickworks
