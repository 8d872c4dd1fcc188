/*
 * Tests the counters and the effects that fly to them: money, screws, diamonds, a rocket's bonus
 * and the white flash. Most tests raise an event of the bus and then look at the screen at chosen
 * moments. The game's state and the number shown may differ for a while, since an amount can be
 * granted before its effect arrives, and several tests check exactly that gap. The waits are tied
 * to the lengths of the effects, so changing an effect's timing can fail them.
 */
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/StationComponents.h"
#include "game/world/GameEnvironment.h"
#include "support/WorkshopTest.h"
#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {
namespace {

class HudCountersTest : public WorkshopTest {
protected:
    static std::string Shown(const std::string& text) { return Ui(text).value().text; }
    static bool IsOnScreen(const std::string& object) { return TryLocate(object).has_value(); }

    /// Stands in for a ship that has just come in.
    ShipComponent& ShipAt(const Vector3& position) {
        SceneObject& object = Engine::Current().MainScene().CreateObject("ship");
        object.transform.SetPosition(position);
        auto& ship = object.Add<EntityComponent>().Add<ShipComponent>();
        ship.shipType = &shipType;
        // The ship itself serves as its screw, so the place given to ShipAt is also where the
        // screw starts to fly.
        ship.screwObject = &object;
        return ship;
    }

    // Ships made by ShipAt point to this, so it belongs to the fixture and lasts as long as the
    // test.
    const ShipType shipType{.getScrewAmount = 7};
};

TEST_F(HudCountersTest, IncomeFloatsUpWhereItWasEarnedAndIsAveragedOverTenSeconds) {
    StartFromSave();
    // Money paid at the zero position counts as income but does not float up.
    Bus().onGetMoney(25, {});
    EXPECT_FALSE(IsActive("moneyGetUIEffect"));
    Bus().onGetMoney(100, UP);
    EXPECT_LT(glm::distance(Locate("moneyGetUIEffect"), Vector2(Stat().currentCamera->WorldToScreen(UP))), 1);

    Wait(1.5);
    EXPECT_FALSE(IsActive("moneyGetUIEffect"));
    EXPECT_EQ(Shown("moneyPerSecText"), "$ 0 / s");
    // The two payments make 125, and 125 over ten seconds is 12.5. The figure is still 0 after 1.5
    // s, stands at 12.5 after 2.5 s and 11.5 s, and is gone after 12.5 s, when the payments have
    // left the window.
    for (const double wait : {1.0, 9.0}) {
        Wait(wait);
        EXPECT_EQ(Shown("moneyPerSecText"), "$ 12.5 / s");
    }
    Wait(1);
    EXPECT_EQ(Shown("moneyPerSecText"), "$ 0 / s");
}

TEST_F(HudCountersTest, AmountsPaidTogetherSideBySideFloatUpAsOneSum) {
    StartFromSave();
    const auto shows = [](const std::string& text) { return std::ranges::count(Ui(), text, &UiElement::text) > 0; };
    Bus().onGetMoney(123, UP);
    Bus().onGetMoney(456, UP + RIGHT * 0.3f);
    Bus().onGetMoney(50, UP + RIGHT * 4.f);
    // The first two lie 0.3 apart and join into 123 + 456 = 579. The third is 4 away and stays
    // alone.
    EXPECT_EQ(FindActiveObjects("moneyGetUIEffect").size(), 2);
    EXPECT_TRUE(shows("579"));
    EXPECT_TRUE(shows("50"));

    Wait(0.5);
    Bus().onGetMoney(7, UP);
    EXPECT_EQ(FindActiveObjects("moneyGetUIEffect").size(), 3) << "one that comes later rises on its own";
    EXPECT_TRUE(shows("7"));
}
TEST_F(HudCountersTest, AmountsPaidOneAfterAnotherStackAndRiseClearOfTheButtons) {
    StartFromSave();
    // The heights of the amounts floating now, from the lowest up.
    const auto heights = [] {
        std::vector<float> found;
        for (SceneObject* pop : FindActiveObjects("moneyGetUIEffect")) {
            for (const Transform* part : pop->transform.Children()) {
                if (part->Object().name == "line") found.push_back(part->Position().y);
            }
        }
        std::ranges::sort(found);
        return found;
    };
    // The height of one amount, converted from canvas units to pixels of this screen.
    const float coin = 50 * Canvas::ScreenScale();
    const auto paidAt = [this](const Vector2& screen) {
        const Ray ray = Stat().currentCamera->ScreenToRay(screen);
        // Any point on the ray through a pixel is drawn at that pixel, so a payment here appears
        // exactly at the chosen spot.
        return ray.origin + ray.direction * 40.f;
    };
    // The second from a spot a little higher on the screen, as the next battery of a row.
    const Vector2 spot(Stat().currentCamera->WorldToScreen(UP));
    Bus().onGetMoney(100, paidAt(spot));
    Wait(0.45);
    // Half a height above the first spot, and paid while the first amount is still rising, so
    // without stacking the two could overlap. The looks below follow them for half a second.
    Bus().onGetMoney(200, paidAt(spot + Vector2(0, coin / 2)));
    for (int look = 0; look < 6; ++look) {
        const std::vector<float> shown = heights();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_GE(shown[1] - shown[0], coin) << "after " << look * 0.1 << " s";
        Wait(0.1);
    }
    Wait(1);

    // Paid just under a button: it starts lower, and does not rise into the button.
    const SceneObject& button = *FindActiveObjects("settingOpenButton").front();
    const Rect local = button.Get<Widget>()->LocalRect();
    // The lower of the two corners, whichever way the button's transform turns them.
    const float bottom = std::min(button.transform.TransformPoint(Vector3(local.min, 0)).y,
                                  button.transform.TransformPoint(Vector3(local.max, 0)).y);
    Bus().onGetMoney(100, paidAt({Locate("settingOpenButton").x, bottom - coin}));
    for (int look = 0; look < 10; ++look) {
        ASSERT_EQ(heights().size(), 1);
        // The amount is measured at its middle, so half its height is added to get its top edge.
        EXPECT_LT(heights().front() + coin / 2, bottom) << "after " << look * 0.1 << " s";
        Wait(0.1);
    }
}

TEST_F(HudCountersTest, ScrewsAreGrantedOnArrivalOrAtOnceWhenTheyCannotFly) {
    save.currencyUnlockInfo.isUnlock_Screw = true;
    StartFromSave();
    Bus().onShipBroughtScrew(ShipAt(RIGHT * 100.f));
    // This ship is too far to the side to be seen, so nothing can fly and the 7 are counted at
    // once.
    EXPECT_EQ(Shown("screwText"), "7");

    Bus().onShipBroughtScrew(ShipAt({}));
    Wait(0.9);
    // The screw is still flying after 0.9 s and is granted on arrival, within the next 0.2 s.
    EXPECT_EQ(Stat().currentScrew, 7);
    Wait(0.2);
    EXPECT_EQ(Shown("screwText"), "14");
    EXPECT_FALSE(IsActive("screwGetUIEffect"));

    Bus().onShipBroughtScrew(ShipAt({}));
    Bus().onGameConnectiveResetPrepare({});
    Bus().onShipBroughtScrew(ShipAt({}));
    // The reset pays out the third screw in mid-flight, making 21. After it, the fourth is granted
    // without a flight, making 28.
    EXPECT_EQ(Stat().currentScrew, 28);
}

TEST_F(HudCountersTest, ARocketsBonusRunsIntoTheCounterAndBringsTheDiamonds) {
    basicSave.money = 100;
    StartFromSave();
    EXPECT_FALSE(IsOnScreen("loopDiamondText"));

    const RocketType rocketType{.getMoneyAmount = 800};
    LaunchFromNowhere(rocketType);
    // The whole bonus is in the balance at once. The counter goes on showing 100 until the bonus
    // runs into it.
    ASSERT_EQ(Stat().money, 900);

    Wait(Resources().flightPrepareTime - 0.5);
    EXPECT_EQ(Shown("bonusText"), "$800");
    EXPECT_EQ(Shown("coinText"), "$ 100");
    EXPECT_TRUE(IsOnScreen("loopDiamondText"));
    Wait(2.5);
    // Half of the 800 has run in by now: 100 + 400. The first two characters, "$ ", are skipped to
    // read the number.
    EXPECT_NEAR(std::stoi(Shown("coinText").substr(2)), 500, 20);
    ASSERT_TRUE(Bus().onConsumeMoney(850));
    game->Step();
    // Of the 900, 50 are left, while some 400 of the bonus have yet to run in. The difference
    // would be about -350, so the counter stops at 0, and it reaches 50 once the bonus is in.
    EXPECT_EQ(Shown("coinText"), "$ 0");
    Wait(3.5);
    EXPECT_EQ(Shown("coinText"), "$ 50");
    EXPECT_FALSE(IsActive("bonusGetMoneyUIEffect"));

    // The game is killed and not quit, so the unlocked counter and missions must have been saved
    // before this.
    Kill();
    Play();
    EXPECT_TRUE(IsOnScreen("loopDiamondText"));
    EXPECT_TRUE(Saved().isMissionActivate);
}

/// Sends diamonds off as a window does.
struct DiamondSender : AUISystemSubManager {
    using AUISystemSubManager::SpawnGetDiamondEffect;
};

TEST_F(HudCountersTest, TheCounterShowsFlyingDiamondsWhenTheyArrive) {
    save.currencyUnlockInfo.isUnlock_LoopDiamond = true;
    StartFromSave();
    DiamondSender window;
    // The window is not part of the running game, so it is handed the bus and the functions that
    // sending diamonds needs.
    window.gameEvent = &Bus();
    window.gameFunction = &LoadedRun()->masterSystem.gameFunction;
    for (const char* before : {"0", "5"}) {
        Bus().onGetLoopDiamond(5, false);
        window.SpawnGetDiamondEffect(5, FindActiveObjects("UIEffectsParent").at(0)->transform, {100, 100, 0},
                                     {400, 900, 0});
        Wait(0.3);
        // The diamonds are already granted, but the counter shows the amount from before until
        // they land: 0 in the first round, 5 in the second, and 10 at the end.
        EXPECT_EQ(Shown("loopDiamondText"), before);
        EXPECT_TRUE(WaitUntil([] { return !IsActive("getDiamondEffect"); }, 1));
    }
    EXPECT_EQ(Shown("loopDiamondText"), "10");
}

TEST_F(HudCountersTest, TheWhiteFlashCoversTheScreenAndLeavesIt) {
    StartFromSave();
    const Image& flash = *FindActiveObjects("whiteFlushEffect").at(0)->Get<Image>();
    Bus().onCanvasWhiteFlush(true, 0.5f);
    Wait(0.6);
    EXPECT_TRUE(flash.IsLive());
    EXPECT_EQ(flash.color, Color(1));
    Bus().onCanvasWhiteFlush(false, 0.5f);
    Wait(0.6);
    // Once faded out, the image must stop being live and not just turn transparent.
    EXPECT_FALSE(flash.IsLive());
}

TEST_F(HudCountersTest, OpeningTheShipAreaBringsTheScrewCounter) {
    StartFromSave();
    EXPECT_FALSE(IsOnScreen("screwText"));
    EXPECT_FALSE(IsActive("machineUpgradeWindowButtonSlot"));
    AreaInfo& area = *Stat().gameEnvironment->areaInfos.front();
    // The first area borrows the name that unlocks the machine upgrades, so the test need not play
    // on to the real one. The name has to be in place before the event and is put back straight
    // after it, as the area belongs to the running world.
    const std::string name = std::exchange(area.areaName, Resources().machineUpgradeUnlockAreaName);
    Bus().onAreaUnlock(area);
    area.areaName = name;
    Wait(2);
    EXPECT_TRUE(IsOnScreen("screwText"));
    EXPECT_TRUE(IsActive("machineUpgradeWindowButtonSlot"));
    EXPECT_TRUE(Saved().currencyUnlockInfo.isUnlock_Screw);
}

}  // namespace
}  // namespace stickworks
