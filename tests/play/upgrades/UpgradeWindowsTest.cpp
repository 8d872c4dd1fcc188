#include "engine/widgets/Image.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class UpgradeWindowsTest : public WorkshopTest {
protected:
    UpgradeWindowsTest() { save.currencyUnlockInfo.isUnlock_Screw = true; }

    static int LevelOf(const std::string& kind) {
        return Stat().GetUpgradeStatus(Resources().GetGeneratorType(kind))->level;
    }
};

TEST_F(UpgradeWindowsTest, ACardSellsALevelForScrewsAndThenForAnAd) {
    basicSave.screw = 4;
    StartFromSave();
    Tap("machineUpgradeWindowButton");
    Wait(1);
    Tap("machineUpgradeButton_Bicycle");
    EXPECT_EQ(Stat().currentScrew, 1);
    EXPECT_EQ(LevelOf("Bicycle"), 2);

    Tap("machineUpgradeButton_Bicycle");
    WatchAd();
    EXPECT_EQ(Stat().currentScrew, 1);
    EXPECT_EQ(LevelOf("Bicycle"), 3);
    EXPECT_THAT(Ui("machineUpgradeButton_Bicycle")->text, testing::HasSubstr("3"));
}

TEST_F(UpgradeWindowsTest, ALockedCardIsNeverUsable) {
    save.machineUnlockStatuses.Add("Init_RoomRunner", false);
    StartFromSave();
    Tap("machineUpgradeWindowButton");
    Wait(1);
    for (const int screws : {0, 100}) {
        Bus().onGetScrew(screws);
        EXPECT_TRUE(Ui("machineUpgradeButton_RoomRunner")->interactable);
        EXPECT_FALSE(Ui("machineUpgradeButton_Windmill")->interactable);
    }
}

// Without an ad to stand in, only the screws decide, from the moment that the machine opens.
TEST_F(UpgradeWindowsTest, AnOpenedMachinesCardIsUsableAtOnceIfTheScrewsSuffice) {
    options.faults.adsDown = true;
    save.areaLevels["Init"] = 2;
    basicSave.money = 900'000;
    basicSave.screw = 5;
    StartFromSave();
    Tap("Init_Blanco_Plot/lockSign");
    ASSERT_TRUE(WaitUntil([] { return Stat().playable; }, 5));
    Tap("machineUpgradeWindowButton");
    Wait(1);
    EXPECT_FALSE(Ui("machineUpgradeButton_Blanco")->interactable);
    Bus().onGetScrew(1);
    EXPECT_TRUE(Ui("machineUpgradeButton_Blanco")->interactable);
}

TEST_F(UpgradeWindowsTest, TheChartEndsOneRowPastTheLimitWithASecret) {
    StartFromSave();
    Tap("humanInfoPopUpActivateButton");
    const auto results = FindActiveObjects("nextHuman");
    ASSERT_EQ(std::ssize(results), Stat().currentMaxHumanLevelMergeable + 2);
    EXPECT_EQ(results.back()->Get<Image>()->sprite, Resources().nonStickManTypesSprite);

    Bus().onPlayableChange(false);
    EXPECT_FALSE(IsActive("humanInfoPopUpUI"));
}

}  // namespace
}  // namespace stickworks
