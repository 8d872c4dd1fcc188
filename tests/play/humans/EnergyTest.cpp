/*
 * Follows energy from a seated human to the money it earns, together with the stamina and speed
 * that the work costs. Most tests enter the chain by raising a bus event themselves:
 * onCreateEnergy sends a unit off, onEnergyTransported delivers one to the charger, and a full
 * battery pays a while later. Others seat real humans and watch them over time. Expected values
 * are worked out from the configuration where they depend on it.
 */
#include <array>
#include <climits>

#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class EnergyTest : public WorkshopTest {
protected:
    // Belongs in the constructor, because SetUp starts the game from this save.
    EnergyTest() { save.areaLevels.Add("Rocket", 0); }
    void SetUp() override { StartFromSave(); }

    static PowerGeneratorComponent& Bicycle() {
        // Looked up on every call, so it still finds the right machine after a test has killed the
        // game and started another.
        return *ComponentOf<PowerGeneratorComponent>(*FindActiveObjects(FIRST_GENERATOR).front());
    }
};

TEST_F(EnergyTest, EveryUnitArrivesOnceThoughPacketsTooCloseTogetherAreNotDrawn) {
    int arrived = 0;
    Bus().onEnergyTransported.Add([&] { ++arrived; });
    constexpr int BURST = 120;
    // No frame passes between these, so all 120 leave from the same place and only the first has
    // room to be drawn.
    for (int i = 0; i < BURST; ++i) Bus().onCreateEnergy(Bicycle());
    EXPECT_EQ(Bicycle().currentChargeLineEffect, 1) << "a burst would run together into a line";
    // Time enough for the drawn packet to get ahead, so that the next one has room.
    Wait(0.7);
    Bus().onCreateEnergy(Bicycle());
    EXPECT_EQ(Bicycle().currentChargeLineEffect, 2) << "one that keeps its distance is drawn";

    Wait(10);
    // All 121 arrive although two were drawn: what is drawn does not decide what is delivered.
    EXPECT_EQ(arrived, BURST + 1);
    EXPECT_EQ(Bicycle().currentChargeLineEffect, 0);
}

// The workshop's charger pays as much, and as soon, while the player watches another area.
TEST_F(EnergyTest, ABusySpotTakesNoChargeAndEachFullBatteryPaysOnceSeenOrNot) {
    const ChargerComponent& charger = *Bicycle().Target<ChargerComponent>();
    const int spots = CountOf(charger.batterySpots);
    for (const bool seen : {true, false}) {
        SCOPED_TRACE(seen ? "seen" : "unseen");
        // The second round repeats the same deliveries with the camera on another area.
        if (!seen) {
            Tap("areaMoveButton_Right");
            Wait(2);
        }
        // Confirms that the move really hid the charger, or the two rounds would test the same
        // thing.
        ASSERT_EQ(Stat().IsVisible(charger.batterySpots.front().batteryObjectTransform->Position()), seen);
        const int before = Stat().money;
        // Far more than the spots can hold, and all in one frame, so what comes after they are
        // full is lost.
        for (int i = 0; i < 1000; ++i) Bus().onEnergyTransported(Bicycle());

        // The payment is pinned between two moments: not yet after 2.1 seconds, complete after
        // 2.4.
        Wait(2.1);
        EXPECT_EQ(Stat().money, before);
        Wait(0.3);
        // With 3 spots at 10 each the balance rises by 30, whatever became of the surplus.
        EXPECT_EQ(Stat().money, before + spots * Stat().batterySold);
        // Leaves the spots time to be ready again before the next round.
        Wait(2);
    }
}

TEST_F(EnergyTest, ABatteryPaysOnceItHasTakenAllTheEnergyItHolds) {
    const ChargerComponent& charger = *Bicycle().Target<ChargerComponent>();
    const ChargeLine& spot = charger.batterySpots[charger.chargeIndex];
    // Added up as the charger adds them.
    int units = 0;
    // Repeated addition is used because a division could round differently from the sum and be one
    // unit out.
    for (float fill = spot.fill; fill < spot.fillMax; fill += Resources().chargeBasePower) ++units;
    // With a single unit the first half would deliver nothing and prove nothing.
    ASSERT_GT(units, 1);
    const int before = Stat().money;
    for (int i = 0; i < units - 1; ++i) Bus().onEnergyTransported(Bicycle());
    // Much longer than a full battery takes to pay, so an unchanged balance means that this one is
    // not full.
    Wait(5);
    EXPECT_EQ(Stat().money, before);
    Bus().onEnergyTransported(Bicycle());
    Wait(5);
    EXPECT_EQ(Stat().money, before + Stat().batterySold);
}

TEST_F(EnergyTest, AMachineThatNeedsTwoWorksOnlyWithTwoWhicheverSeatALoneHumanTakes) {
    struct Case {
        int seated;
        /// Taken off again, from the first seat.
        bool firstLeaves;
        bool works;
    };
    for (const auto& [seated, firstLeaves, works] : {Case{1, false, false}, {2, true, false}, {2, false, true}}) {
        for (int i = 0; i < seated; ++i) Bus().onSpawnHuman(nullptr, HumanSpawn::RESTED, HumanSpawn::FALLS);
        Wait(2);
        // Set again in each round, since the machine belongs to a new game every time.
        Bicycle().minimumRequireHuman = 2;
        for (int i = 0; i < seated; ++i) Drag(fmt::format("human:{}", i), FIRST_GENERATOR);
        Wait(1);
        if (firstLeaves) Drag("human:0", "mergeArea");
        Wait(1);
        // Makes sure that the last human has the last seat. When the first has left, the one who
        // remains sits on the second seat, which is the case that a check of the first seat alone
        // would miss.
        ASSERT_EQ(Bicycle().workers[seated - 1], Humans().back()) << seated;
        int made = 0;
        Bus().onCreateEnergy.Add([&] { ++made; });
        const float stamina = Humans().back()->stamina;
        Wait(3);

        const int alone = seated - (firstLeaves ? 1 : 0);
        // Counts whoever sits there, even while the machine stands idle for want of another.
        EXPECT_EQ(Bicycle().currentWorkHumanNum, alone) << seated;
        EXPECT_EQ(made > 0, works) << seated;
        if (!works) {
            EXPECT_EQ(Humans().back()->stamina, stamina) << "a waiting human does not tire";
        }
        Kill();
        StartFromSave();
    }
}

TEST_F(EnergyTest, ASpentHumanSlowsToAStopRestsOnHisSeatAndRunsAgainRefreshed) {
    using State = WorkerComponent::State;
    Bus().onSpawnHuman(nullptr, HumanSpawn::RESTED, HumanSpawn::FALLS);
    Wait(2);
    Drag("human:0", FIRST_GENERATOR);
    Wait(2);
    WorkerComponent& human = *Humans().front();
    ASSERT_EQ(human.state, State::Run);
    ASSERT_GT(human.speed, 0);

    // Nearly spent but not quite, and still at speed, so he has to slow down before he stops.
    human.stamina = 0.01f;
    ASSERT_TRUE(WaitUntil([&] { return human.state == State::Stop; }, 5));
    EXPECT_EQ(human.speed, 0);
    EXPECT_EQ(human.targetPowerGenerator, &Bicycle());
    const float work = Bicycle().energyCreateCounter;
    // The seconds that he needs to reach the threshold: 30 at 10 per second would take 3.
    const double rest = Resources().reRunStaminaThreshold / Resources().regenerateStaminaPerSecond;
    Wait(rest - 0.2);
    EXPECT_EQ(human.state, State::Stop);
    EXPECT_EQ(Bicycle().energyCreateCounter, work) << "a resting human makes nothing";
    // Together with the wait above this leaves a window of 0.2 seconds on either side of the
    // computed time.
    ASSERT_TRUE(WaitUntil([&] { return human.state == State::Run; }, 0.4));
    // He starts again with full stamina, not merely with the amount at which he was let go.
    EXPECT_NEAR(human.stamina, human.maxStamina, 0.01f);

    // One who is spent when he has no speed left to lose stops at once.
    human.stamina = 0;
    human.speed = 0;
    Wait(0.05);
    EXPECT_EQ(human.state, State::Stop);
}

// Stamina and speed change at the paces of the configuration, and a human recovers at one pace on the tray and at
// another in the hand.
TEST_F(EnergyTest, AHumanTiresAndGathersSpeedAtWorkAndRecoversOnTheTrayAndInTheHandEachAtItsOwnPace) {
    const ResourcesData& data = Resources();
    Bus().onSpawnHuman(nullptr, HumanSpawn::RESTED, HumanSpawn::FALLS);
    Wait(2);
    Drag("human:0", FIRST_GENERATOR);
    Wait(2);
    WorkerComponent& human = *Humans().front();
    ASSERT_EQ(human.state, WorkerComponent::State::Run);

    // Per second, in the frames that a human spends in one place from end to end, with room below his maximum and
    // in no scripted move.
    enum Place { WORKING, ON_THE_TRAY, IN_THE_HAND };
    // Both arrays are indexed by Place: the summed rates, and the frames that went into them.
    std::array<double, 3> change{};
    std::array<int, 3> frames{};
    const auto placeNow = [&] {
        // Asked first, so a human in the hand counts as held whatever machine he still has.
        if (Stat().selectedHumanInfo.worker == &human) return IN_THE_HAND;
        return human.targetPowerGenerator ? WORKING : ON_THE_TRAY;
    };
    Place place = placeNow();
    float stamina = human.stamina;
    game->afterStep = [&] {
        const Place now = placeNow();
        const bool moved = human.state == WorkerComponent::State::Effect;
        // A frame in which he changed places mixes two rates, and one that ends at zero or at the
        // maximum may have been cut short, so neither is counted.
        if (now == place && !moved && human.stamina < human.maxStamina && human.stamina > 0) {
            change[now] += (human.stamina - stamina) / Playtest::FRAME;
            ++frames[now];
        }
        place = now;
        stamina = human.stamina;
    };

    // From a standstill he gathers speed until he is half way to his top speed.
    human.speed = 0;
    // Half the top speed divided by the gain per second. With a limit of 2, a base speed of 0 and
    // a gain of 1 per second this is one second.
    const double rising = 0.5 * Stat().workerSpeedLimit * (human.baseSpeed + 1) / data.runSpeedUpperRate;
    // Cut to whole frames, so that the wait and the expected speed cover the same time.
    const int risingFrames = static_cast<int>(rising / Playtest::FRAME);
    Wait(risingFrames * Playtest::FRAME);
    EXPECT_NEAR(human.speed, risingFrames * Playtest::FRAME * data.runSpeedUpperRate,
                1.5 * Playtest::FRAME * data.runSpeedUpperRate);
    Wait(0.5);

    Drag("human:0", "mergeArea");
    Wait(0.5);
    // The remembered value is set along with his own. Otherwise the next frame would take this
    // jump for a loss at a huge rate.
    stamina = human.stamina = 0.01f;
    Wait(0.3);
    Hold("human:0", 1);
    Wait(0.3);
    // The hook refers to locals of this test, so it is taken off before they go.
    game->afterStep = nullptr;

    // Rules out a division by zero below and an average drawn from a handful of frames.
    ASSERT_THAT(frames, testing::Each(testing::Gt(10)));
    EXPECT_NEAR(change[WORKING] / frames[WORKING], -data.consumeStaminaPerSecond, 0.01);
    EXPECT_NEAR(change[ON_THE_TRAY] / frames[ON_THE_TRAY], data.regenerateStaminePerSecOnMergeArea, 0.01);
    EXPECT_NEAR(change[IN_THE_HAND] / frames[IN_THE_HAND], data.regenerateStaminaPerSecond, 0.01);
}

// The work of a human of each level comes from the speed, the stamina and the pace of that level.
TEST_F(EnergyTest, AHumanOfEachLevelWorksAtTheSpeedStaminaAndPaceOfHisLevel) {
    for (const MergeAbleCharacterType* level : Resources().stickManTypes) {
        const WorkerComponent& human = Bus().onSpawnHuman(level->template_, HumanSpawn::RESTED, HumanSpawn::FALLS);
        EXPECT_EQ(human.baseSpeed, level->baseSpeed);
        EXPECT_EQ(human.maxStamina, level->maxStamina);
        EXPECT_EQ(human.baseAnimationSpeed, level->baseAnimationSpeed);
    }
}

TEST_F(EnergyTest, BalancesStopAtTheLargestAmount) {
    // The second round adds to balances that are already full, where a plain sum would overflow.
    for (int i = 0; i < 2; ++i) {
        Bus().onGetMoney(INT_MAX, {});
        Bus().onGetScrew(INT_MAX);
        Bus().onGetLoopDiamond(INT_MAX, true);
    }
    // The balances are read in a new run, so the limit has to survive saving and loading too.
    Restart();
    ASSERT_TRUE(WaitUntil(LoadedRun));
    for (const int balance : {Stat().money, Stat().lifeTimeMoney, Stat().currentScrew, Stat().loopDiamond}) {
        EXPECT_EQ(balance, INT_MAX);
    }
}

TEST_F(EnergyTest, OnlyAQuickLevelStrokeIsASwipe) {
    std::vector<SwipeDirection> swipes;
    Bus().onSwiped.Assign([&](SwipeDirection direction) { swipes.push_back(direction); });
    // All start at 290,600. The first goes 160 to the left and counts. The second goes only 60,
    // and the third falls 80 on its 160 across, so neither does. The last falls just 5 and counts.
    for (const char* end : {"130,600", "350,600", "450,680", "450,605"}) {
        Drag("290,600", end);
        Wait(0.5);
    }
    EXPECT_THAT(swipes, testing::ElementsAre(SwipeDirection::Left, SwipeDirection::Right));
}

}  // namespace
}  // namespace stickworks
