/*
 * Plays the opening minutes through the same taps and drags a player makes: buying humans, merging
 * them, seating one, being paid, upgrading, and coming back after a quit. The long test builds on
 * its own steps, so their order matters: the merges come before anyone is seated, while the
 * balance changes by purchases alone. The shorter tests start from a prepared save and pin down
 * which humans the merge button picks and where merging ends.
 */
#include "game/components/HumanComponents.h"
#include "game/state/ShortAmount.h"
#include "support/Configuration.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

using State = WorkerComponent::State;
using testing::UnorderedElementsAre;

class FirstMinutesTest : public WorkshopTest {
protected:
    /// Returns him as a target, once he has landed.
    std::string BuyHuman() {
        // Read before the tap, because the purchase moves on to the next price.
        const int left = Stat().money - Stat().upgradeStatus_AddHuman.require;
        Tap("humanAddButton");
        EXPECT_EQ(Stat().money, left);

        const std::vector<WorkerComponent*> humans = Humans();
        // The new human is recognised by his Spawn state, so the one bought before must have
        // landed by now. Waiting for Stop below sees to that.
        const auto falling = std::ranges::find(humans, State::Spawn, &WorkerComponent::state);
        if (falling == humans.end()) throw std::runtime_error("No human is falling.");
        const float height = (*falling)->owner->transform.Position().y;
        EXPECT_TRUE(WaitUntil([&] { return (*falling)->state == State::Stop; }));
        EXPECT_LT((*falling)->owner->transform.Position().y, height);
        // The number is his place in Humans(), "human:1" for the second. It holds until the list
        // changes, so take a new target after a merge.
        return fmt::format("human:{}", falling - humans.begin());
    }
};

TEST_F(FirstMinutesTest, APlayerBuysSeatsEarnsMergesAndFindsItAllAgain) {
    // Enough for five humans and a rise of the income, and no more.
    basicSave.money = FromConfiguration([](const ResourcesData& data) {
        // The first price of the income upgrade plus the prices of humans 1 to 5. Summing them
        // from the configuration keeps the test valid when prices change.
        int price = data.stageData.upgradeInfo_BatteryIncome.iniRequire;
        for (int level = 1; level <= 5; ++level)
            price += UpgradeStatus::AtLevel(data.stageData.upgradeInfo_AddHuman, level).require;
        return price;
    });
    StartFromSave();
    EXPECT_EQ(Ui("coinText")->text, "$ " + ShortAmount(basicSave.money));

    // Before anybody works, so that nothing is earned between a press and the look at the balance.
    const std::string first = BuyHuman();
    const std::string second = BuyHuman();
    Drag(second, first);
    // Two of level 0 have become one of level 1.
    ASSERT_TRUE(WaitUntil([] { return HumanStates() == std::vector<HumanState>{{1}}; }));
    Wait(1);
    // A single human has no partner, so there is nothing to merge.
    EXPECT_FALSE(Ui("autoMergeButton")->interactable);

    BuyHuman();
    BuyHuman();
    Tap("autoMergeButton");
    // The two new ones of level 0 make a second of level 1. The merge button would now have a pair
    // again, but it is not pressed any more, so both are still there at the end.
    ASSERT_TRUE(WaitUntil([] { return HumanStates() == std::vector<HumanState>{{1}, {1}}; }));
    Wait(1);

    const std::string worker = BuyHuman();
    Drag(worker, FIRST_GENERATOR);
    const std::vector<WorkerComponent*> humans = Humans();
    const auto seated = std::ranges::find_if(humans, &WorkerComponent::targetPowerGenerator);
    ASSERT_NE(seated, humans.end());

    int packets = 0;
    int paid = 0;
    const Connection arrivals = Bus().onEnergyTransported.Connect([&] { ++packets; });
    const Connection payments = Bus().onGetMoney.Connect([&](int amount, Vector3) { paid += amount; });
    const int moneyBefore = Stat().money;
    // Seeing Run a second time proves that he went back to work by himself after the rest.
    for (const State state : {State::Run, State::Stop, State::Run}) {
        ASSERT_TRUE(WaitUntil([&] { return (*seated)->state == state; }, 60)) << "He works, tires and rests.";
    }
    ASSERT_TRUE(WaitUntil([] { return IsActive(Resources().chargedBatterySpreadEffectTemplate->name); }, 120));
    ASSERT_TRUE(WaitUntil([] { return IsActive("moneyGetUIEffect"); }));
    EXPECT_GT(packets, 0);
    EXPECT_GT(paid, 0);
    // Nothing is bought while he works, so the balance must have grown by exactly the payments
    // announced.
    EXPECT_EQ(Stat().money, moneyBefore + paid);

    const int sold = Stat().batterySold;
    Tap("batteryIncomeButton");
    EXPECT_EQ(Stat().batterySold, sold + Stat().stageData->batterySoldIncreaseAmount);

    // Taken after the upgrade, as the amount that has to survive the quit.
    const int money = Stat().money;
    Quit();
    Play();
    EXPECT_EQ(Ui("coinText")->text, fmt::format("$ {}", money));
    EXPECT_GT(Stat().batterySold, sold);
    EXPECT_THAT(HumanStates(), UnorderedElementsAre(HumanState{1}, HumanState{1}, HumanState{0, FIRST_GENERATOR}));
}

TEST_F(FirstMinutesTest, TheMergeButtonPairsTheLowestFreeLevelAndLeavesTheSeatedAlone) {
    save.existHumanInfos = {{1, ""}, {1, ""}, {0, FIRST_GENERATOR}, {0, ""}, {0, ""}};
    StartFromSave();
    Wait(1);
    Tap("autoMergeButton");
    ASSERT_TRUE(WaitUntil([] { return Humans().size() == 4; }));
    Wait(1);
    // The free pair of level 0 becomes one of level 1, five humans turning into four. The pair of
    // level 1 was free as well but had to wait, and the seated human of level 0 was not used as a
    // partner.
    EXPECT_THAT(HumanStates(),
                UnorderedElementsAre(HumanState{0, FIRST_GENERATOR}, HumanState{1}, HumanState{1}, HumanState{1}));
}

TEST_F(FirstMinutesTest, TheHighestLevelThatMergesMakesTheFirstThatDoesNot) {
    const int limit = ResourcesData::INIT_HUMAN_MAXLEVEL;
    save.existHumanInfos = {{limit - 1}, {limit - 1}, {limit}, {limit}};
    StartFromSave();
    Wait(1);
    for (int press = 0; press < 2; ++press) {
        Tap("autoMergeButton");
        Wait(1);
    }
    // The first press joins the two of limit - 1 into a third of the limit. The second finds three
    // equal humans and must leave them alone.
    EXPECT_THAT(HumanStates(), UnorderedElementsAre(HumanState{limit}, HumanState{limit}, HumanState{limit}));
}

}  // namespace
}  // namespace stickworks
