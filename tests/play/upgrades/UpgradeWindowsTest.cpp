#include "engine/widgets/Image.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/state/ShortAmount.h"
#include "support/Configuration.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class UpgradeWindowsTest : public WorkshopTest {
protected:
    UpgradeWindowsTest() { save.currencyUnlockInfo.isUnlock_Screw = true; }

    static UpgradeStatus& StatusOf(const std::string& kind) {
        return *Stat().GetUpgradeStatus(Resources().GetGeneratorType(kind));
    }
    static int LevelOf(const std::string& kind) { return StatusOf(kind).level; }
    static PowerGeneratorComponent& Bicycle() {
        return *ComponentOf<PowerGeneratorComponent>(*FindActiveObjects(FIRST_GENERATOR).front());
    }
    /// What the first machine makes in a second from its seated human, fresh and at his full pace, for each unit of
    /// that pace.
    double EnergyPerPace() {
        WorkerComponent& human = *Humans().front();
        human.stamina = human.maxStamina;
        Wait(2);
        PowerGeneratorComponent& bicycle = Bicycle();
        int units = 0;
        const Connection counting = Bus().onCreateEnergy.Connect([&](PowerGeneratorComponent& from) {
            if (&from == &bicycle) ++units;
        });
        const float before = bicycle.energyCreateCounter;
        constexpr double SECONDS = 3;
        Wait(SECONDS);
        return (units * bicycle.energyCreateInterval + bicycle.energyCreateCounter - before) / SECONDS / human.speed;
    }
};

TEST_F(UpgradeWindowsTest, ACardSellsALevelForScrewsAndThenForAnAdThatSpeedsItsMachineForGood) {
    save.existHumanInfos = {{0, FIRST_GENERATOR}};
    StartFromSave();
    const int price = StatusOf("Bicycle").require;
    Kill();
    basicSave.screw = price + 1;
    StartFromSave();
    // A machine is built at a speed of its own, which each level raises by a step.
    const double built = PowerGeneratorComponent{}.energyCreateSpeed;
    const double upgraded = built + 2 * Resources().upgradeAmountOfChargePower;
    EXPECT_NEAR(EnergyPerPace(), built, 0.01);
    Tap("machineUpgradeWindowButton");
    Wait(1);
    Tap("machineUpgradeButton_Bicycle");
    EXPECT_EQ(Stat().currentScrew, 1);
    EXPECT_EQ(LevelOf("Bicycle"), 2);
    EXPECT_GT(StatusOf("Bicycle").require, price);
    EXPECT_THAT(Ui("machineUpgradeButton_Bicycle")->text, testing::HasSubstr(ShortAmount(StatusOf("Bicycle").require)));

    Tap("machineUpgradeButton_Bicycle");
    WatchAd();
    EXPECT_EQ(Stat().currentScrew, 1);
    EXPECT_EQ(LevelOf("Bicycle"), 3);
    EXPECT_THAT(Ui("machineUpgradeButton_Bicycle")->text, testing::HasSubstr("3"));
    const int nextPrice = StatusOf("Bicycle").require;
    EXPECT_NEAR(EnergyPerPace(), upgraded, 0.01);

    Kill();
    Play();
    EXPECT_EQ(Stat().currentScrew, 1);
    EXPECT_EQ(LevelOf("Bicycle"), 3);
    EXPECT_EQ(StatusOf("Bicycle").require, nextPrice);
    EXPECT_NEAR(EnergyPerPace(), upgraded, 0.01);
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
    basicSave.screw = FromConfiguration(
        [](const ResourcesData& data) { return data.GetGeneratorType("Blanco").upgradeData.info.iniRequire - 1; });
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
