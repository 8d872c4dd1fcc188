/*
 * Checks the upgrade buttons, the machine cards, the level chart and the exchange in the shop,
 * through taps and through events posted on the bus. Expected prices and level counts come from
 * the game's own resources, so some tests start the game once to read a value, kill it and start
 * again with a save built on that value. Where an ad could stand in for a price, ads are switched
 * off if the balance alone is to decide. Widgets are reached by object path or through Items.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/state/ShortAmount.h"
#include "support/Configuration.h"
#include "support/WorkshopTest.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"
#include "ui/actions/ActionButtons.h"
#include "ui/shop/ShopUI.h"
#include "ui/shop/ShopViews.h"
#include "ui/upgrades/UpgradeViews.h"

namespace stickworks {
namespace {

class UpgradeWindowsTest : public WorkshopTest {
protected:
    // Runs before a test's own changes to the save, so the screws that pay for the machine cards
    // are unlocked throughout.
    UpgradeWindowsTest() { save.currencyUnlockInfo.isUnlock_Screw = true; }

    static MainGameCanvasItems& Items() {
        return *FindActiveObjects("mainGameCanvas").at(0)->Get<MainGameCanvasItems>();
    }
    static std::string TextOf(const std::string& path) { return FindActiveObjects(path).at(0)->Get<Text>()->GetText(); }
    // Returns a reference into the running game's state, which must not be kept across Kill.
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
        // Time to reach his full pace after the refill.
        Wait(2);
        PowerGeneratorComponent& bicycle = Bicycle();
        int units = 0;
        const Connection counting = Bus().onCreateEnergy.Connect([&](PowerGeneratorComponent& from) {
            // The event is shared by the machines, so units from others are left out.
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
    // The price is known only to a running game, hence the short first start.
    const int price = StatusOf("Bicycle").require;
    Kill();
    // One screw remains after the purchase, too few for the dearer second level, so the next tap
    // has to go to the ad.
    basicSave.screw = price + 1;
    StartFromSave();
    // A machine is built at a speed of its own, which each level raises by a step.
    const double built = PowerGeneratorComponent{}.energyCreateSpeed;
    // Two upgrades, from level 1 to 3, add two steps: a speed of 1 with a step of 0.1 would become
    // 1.2.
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
    // The ad paid for this level, so the last screw is untouched.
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
    // Measured again after the restart, since the speed has to follow from the saved level.
    EXPECT_NEAR(EnergyPerPace(), upgraded, 0.01);
}

TEST_F(UpgradeWindowsTest, ALockedCardIsNeverUsable) {
    // False marks the machine as open. The Windmill has no entry here and stays locked.
    save.machineUnlockStatuses.Add("Init_RoomRunner", false);
    StartFromSave();
    Tap("machineUpgradeWindowButton");
    Wait(1);
    // Without screws the open machine's card is usable because an ad can pay; the locked card
    // stays off even with a hundred.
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
    // Read from the configuration without a start of the game: one screw less than the first
    // price.
    basicSave.screw = FromConfiguration(
        [](const ResourcesData& data) { return data.GetGeneratorType("Blanco").upgradeData.info.iniRequire - 1; });
    StartFromSave();
    Tap("Init_Blanco_Plot/lockSign");
    ASSERT_TRUE(WaitUntil([] { return Stat().playable; }, 5));
    Tap("machineUpgradeWindowButton");
    Wait(1);
    EXPECT_FALSE(Ui("machineUpgradeButton_Blanco")->interactable);
    // Brings the balance to exactly the price, which must be enough.
    Bus().onGetScrew(1);
    EXPECT_TRUE(Ui("machineUpgradeButton_Blanco")->interactable);
}

// Without an ad to stand in, a price is met by a balance that reads the same in short: both 1.0K.
TEST_F(UpgradeWindowsTest, EveryPricedButtonTakesABalanceThatReadsAsItsPrice) {
    options.faults.adsDown = true;
    StartFromSave();
    Tap("machineUpgradeWindowButton");
    Wait(1);
    const GeneratorType& kind = Resources().GetGeneratorType("Bicycle");
    UpgradeStatus& bicycle = *Stat().GetUpgradeStatus(kind);
    const MainGameCanvasItems& hud = Items();
    // The first two buttons cost money and the third costs screws, but the same rule holds for all
    // three. ValueOr gives null if the machine has no button.
    const AUpgradeButton* buttons[] = {hud.humanAddButton, hud.batteryIncomeButton,
                                       hud.machineUpgradesUI->machineUpgradeButtons.ValueOr(&kind, nullptr)};
    // In short form 1049 reads 1.0K, as 1000 does, while 1051 reads 1.1K and is out of reach. The
    // third row shows that a balance far below the price is refused.
    for (const auto& [balance, price, usable] :
         {std::tuple{1000, 1049, true}, {1000, 1051, false}, {10, 1049, false}}) {
        for (UpgradeStatus* status : {&Stat().upgradeStatus_AddHuman, &Stat().upgradeStatus_BatteryIncome, &bicycle}) {
            status->require = price;
        }
        Stat().money = Stat().currentScrew = balance;
        // The balances were written directly, so these events with a change of zero make the
        // buttons look at them again.
        Bus().onChangeCurrentMoney(0);
        Bus().onChangeCurrentScrew(0);
        for (const AUpgradeButton* button : buttons) {
            EXPECT_EQ(button->button->interactable, usable) << button->Object().name << " " << balance << "/" << price;
        }
    }
    // The label has to show the price that the status holds after the event.
    Bus().onMachineUpgrade(bicycle, kind);
    EXPECT_EQ(buttons[2]->moneyText->GetText(), UISystem::TranslateShortAmount(bicycle.require));
}

// Both number a level as the chart's rows do: two humans of level n + 1 in row n.
TEST_F(UpgradeWindowsTest, TheChartEndsAtTheFirstPairThatDoesNotMergeAndTheExchangeSellsWhatItWouldMake) {
    StartFromSave();
    const int last = CountOf(Resources().stickManMergeAbleTypes) - 1;
    Kill();
    // Two limits in the middle and two at the upper end, where the chart has no further human to
    // show.
    for (const int limit : {7, 10, last - 1, last}) {
        save.maxHumanLevelMergeable = limit;
        StartFromSave();
        const auto& levels = Resources().stickManMergeAbleTypes;
        Tap("humanInfoPopUpActivateButton");
        const auto results = FindActiveObjects("nextHuman");
        // Rows below the limit merge and the row at the limit does not, so a limit of 7 gives
        // eight rows. At the last level no such row is left, and the count stops at last.
        ASSERT_EQ(CountOf(results), std::min(limit + 1, last)) << limit;
        for (int row = 0; row < CountOf(results); ++row) {
            // A component outside the scene, with only its type set, is enough to ask whether such
            // a pair merges.
            MergeAbleComponent pair;
            pair.type = levels[row];
            const SpriteRef expected =
                Stat().IsHumanMergeable(pair) ? levels[row + 1]->iconTexture : Resources().nonStickManTypesSprite;
            EXPECT_EQ(results[row]->Get<Image>()->sprite, expected) << limit << " row " << row;
            EXPECT_EQ(TextOf(fmt::format("cell{}/stop/disc/number", row)), std::to_string(row + 1));
        }

        const ShopContent_HumanLevelUpgrade& exchange = *Items().shopUI->humanMaxLevelUpgradeUI;
        // At a limit of 7 the exchange offers the human at index 8, shown as level 9.
        const int offered = std::min(limit + 1, last);
        EXPECT_EQ(exchange.currentLevelHumanImage->sprite, levels[offered]->iconTexture) << limit;
        EXPECT_EQ(exchange.currentLevelText->GetText(), std::to_string(offered + 1)) << limit;
        Kill();
    }
}

TEST_F(UpgradeWindowsTest, TheChartClosesWhenPlayStops) {
    StartFromSave();
    Tap("humanInfoPopUpActivateButton");
    ASSERT_TRUE(IsActive("humanInfoPopUpUI"));
    // The event alone must close the chart, within the call.
    Bus().onPlayableChange(false);
    EXPECT_FALSE(IsActive("humanInfoPopUpUI"));
}

}  // namespace
}  // namespace stickworks
