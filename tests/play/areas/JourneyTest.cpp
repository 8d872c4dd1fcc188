/*
 * Plays one long game from the workshop through the launch site and the ship to the cave, then
 * restarts it and checks that crew, screws, area level, opened area and upgrade are kept. Every
 * stage builds on the one before, so Go and OpenTheArea assert where they have arrived. Launches
 * and earnings are awaited with a time limit, as they depend on the seated crew.
 */
#include "game/world/GameEnvironment.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

/// Nothing but touches, after a start with a strong crew and the price of the launch site.
class LongJourneyTest : public WorkshopTest {
protected:
    void Go(const std::string& way, const std::string& area) {
        Tap(way);
        Wait(2);
        ASSERT_EQ(Stat().currentArea->areaName, area);
    }
    void OpenTheArea() {
        Tap("lockButton");
        Wait(4);
        ASSERT_EQ(Stat().currentArea->currentLevel, 0);
    }
    // The first call drags human:0, the next human:1. The fifth and last call of the journey takes
    // human:4, the end of the saved crew of five.
    void SeatNext(const std::string& generator) { Drag(fmt::format("human:{}", seated++), generator); }
    /// A launch may end with an offer.
    void DeclineOffers() {
        for (const char* close : {"getHumanPopUpCloseButton", "noAdsPopUpCloseButton"}) {
            if (IsActive(close)) Tap(close);
        }
    }

    static const AreaInfo& Site() { return *Stat().gameEnvironment->areaInfos.at(1); }
    static int BicycleLevel() { return Stat().GetUpgradeStatus(Resources().GetGeneratorType("Bicycle"))->level; }

    int seated = 0;
};

TEST_F(LongJourneyTest, FromTheWorkshopToTheRocketTheShipAndTheCave) {
    basicSave.money = 6000;
    save.existHumanInfos = {{9}, {10}, {11}, {12}, {13}};
    StartFromSave();

    Go("areaMoveButton_Right", "Rocket");
    OpenTheArea();
    SeatNext("Rocket_HandleCrank");
    SeatNext("Rocket_Belt_1");
    Go("areaMoveButton_Left", "Init");
    // The site prepares its launch while the player is away; the return that follows sets it off
    // and brings level 1.
    ASSERT_TRUE(WaitUntil([] { return !Site().preparedActions.empty(); }, 300));
    Go("areaMoveButton_Right", "Rocket");
    ASSERT_TRUE(WaitUntil([] { return Site().currentLevel == 1 && Stat().playable; }, 30));
    Wait(3);
    DeclineOffers();

    Go("areaMoveButton_Right", "Ship");
    OpenTheArea();
    SeatNext("Ship_Pump");
    SeatNext("Ship_Belt_1");
    ASSERT_TRUE(WaitUntil([] { return Stat().currentScrew >= 3; }, 120));
    Tap("machineUpgradeWindowButton");
    Wait(1);
    Tap("machineUpgradeButton_Bicycle");
    Tap("machineUpgradeCloseButton");
    Wait(1);

    // The second rocket may be waiting by now.
    Go("areaMoveButton_Left", "Rocket");
    ASSERT_TRUE(WaitUntil([] { return Stat().playable; }, 30));
    Wait(3);
    DeclineOffers();
    Go("stairsDown", "Underground");
    SeatNext("Underground_HamsterCauge");
    Wait(60);
    Tap("gachaButton");
    Wait(4);
    const std::vector<HumanState> crew = HumanStates();
    // Five humans from the save and one from the gacha.
    ASSERT_EQ(crew.size(), 6u);

    // Copied before Quit, to compare with the state of the new run. The crew is compared without
    // regard to order.
    const int screws = Stat().currentScrew;
    const int siteLevel = Site().currentLevel;
    Quit();
    Play();
    EXPECT_THAT(HumanStates(), testing::UnorderedElementsAreArray(crew));
    EXPECT_EQ(Stat().currentScrew, screws);
    EXPECT_EQ(Site().currentLevel, siteLevel);
    EXPECT_FALSE(Site().connectedArea_Right->lockInfo.locked);
    EXPECT_EQ(BicycleLevel(), 2);
}

}  // namespace
}  // namespace stickworks
