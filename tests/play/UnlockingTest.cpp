/*
 * Checks the signs that keep machines locked until money, ads or a human of some level opens them.
 * A test taps a sign by the name of its machine, waits while the machine grows and then looks at
 * the lock, the sign and the money. Some signs are also held back until another machine is open or
 * the tutorial releases them, so tests open or mark that machine first.
 */
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/data/UnlockRequireInfos.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"
#include "support/Configuration.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

constexpr const char* TUTORIAL_MACHINE = "Init_RoomRunner";
/// Both wait for the tutorial's machine. The first reveals the last level.
constexpr const char* MONEY_MACHINE = "Init_Pump";
constexpr const char* AD_MACHINE = "Init_HamsterCauge";
constexpr const char* HUMAN_MACHINE = "Init_Seesaw";
// Long enough for a machine to reach its full size, which IsOpen demands.
constexpr double OPENING_TIME = 2.3;

class UnlockingTest : public WorkshopTest {
protected:
    // Runs before the records are written, so a test can still change these values ahead of its
    // start.
    UnlockingTest() {
        save.areaLevels["Init"] = 1;
        basicSave.money = 900'000;
    }

    // The name must be that of a machine on the stage, as the result is used without a check.
    static EntityComponent& Machine(const std::string& name) {
        return *Stat().gameEnvironment->FindMachine([&](auto& machine) { return machine.Object().name == name; });
    }
    static ObjectLockComponent& Lock(const std::string& name) {
        return *Machine(name).GetComponent<ObjectLockComponent>();
    }
    static UnlockRequireObject& Sign(const std::string& name) { return *Lock(name).unlockRequireObject; }
    template <class Kind>
    static Kind& Requirement(const std::string& name) {
        // Throws if the sign asks for something of another kind, which ends the test at once.
        return dynamic_cast<Kind&>(*Sign(name).unlockRequireInfo.data);
    }
    // A machine counts as open only when it has also finished growing, so this is still false
    // right after the payment.
    static bool IsOpen(const std::string& name) {
        return !Lock(name).locked && IsActive(name) && !Sign(name).Object().IsActive() &&
               Machine(name).GetTransform().LocalScale() == ONE;
    }
    void TapSign(const std::string& name, double thenWait = OPENING_TIME) {
        // The sign hangs on the plot and not on the machine, which is inactive while it is locked.
        Tap(name + "_Plot/lockSign");
        Wait(thenWait);
    }
};

TEST_F(UnlockingTest, ASignWaitsItsTurnIsPaidOnceAndStaysOpen) {
    StartFromSave();
    TapSign(MONEY_MACHINE);
    EXPECT_FALSE(IsActive(MONEY_MACHINE));
    EXPECT_EQ(Stat().money, basicSave.money);
    // The padlock counts the machines that it waits for.
    const Text& waitsFor = *Sign(MONEY_MACHINE).heldBackCountText;
    EXPECT_TRUE(waitsFor.Object().IsActive());
    EXPECT_EQ(waitsFor.GetText(), "0/1");

    // The second tap comes while the machine is still opening. The difference in money below shows
    // that the price was taken once.
    TapSign(TUTORIAL_MACHINE, 0);
    TapSign(TUTORIAL_MACHINE);
    EXPECT_TRUE(IsOpen(TUTORIAL_MACHINE));
    EXPECT_FALSE(waitsFor.Object().IsActive());
    EXPECT_EQ(basicSave.money - Stat().money,
              Requirement<UnlockRequireInfo_Money>(TUTORIAL_MACHINE).requireMoneyAmount);

    // Paid for is open, even if the game ends before the machine has grown.
    TapSign(MONEY_MACHINE, 0.1);
    Kill();
    Play();
    EXPECT_TRUE(IsOpen(MONEY_MACHINE));
    // Opening this machine has raised the area from level 1 to 2, and that is saved along with it.
    EXPECT_EQ(Stat().currentArea->currentLevel, 2);
}

TEST_F(UnlockingTest, TheTutorialsSignNeedsItsReleaseAndThenTheMoney) {
    save.tutorialState = TutorialState::Merge;
    StartFromSave();
    TapSign(TUTORIAL_MACHINE);
    EXPECT_TRUE(Sign(TUTORIAL_MACHINE).IsHeldBack());

    Bus().onUnlockInTutorial();
    // The sign has now been released, so having only 1 left is the sole thing that can keep it
    // shut.
    const int money = std::exchange(Stat().money, 1);
    TapSign(TUTORIAL_MACHINE);
    EXPECT_TRUE(Lock(TUTORIAL_MACHINE).locked);

    Stat().money = money;
    TapSign(TUTORIAL_MACHINE);
    EXPECT_TRUE(IsOpen(TUTORIAL_MACHINE));
}

// A sign of two ads, on a stage of the test's own: the view watched before a restart still counts after it.
TEST_F(UnlockingTest, AnAdSignCountsOnlyRewardedViewsAndKeepsTheCountAcrossARestart) {
    const ChangedAssets assets;
    assets.Set("stage", fmt::format("/generators/{}/lock/ads", AD_MACHINE), 2);
    options.assetFolder = assets.path;
    // False stands for unlocked. With the tutorial's machine open, the ad sign is not held back.
    save.machineUnlockStatuses[TUTORIAL_MACHINE] = false;
    StartFromSave();
    bool watched = false;
    // The handler belongs to the running game, so it has to be assigned again after each start. It
    // reads `watched` at the time of the tap.
    const auto answerAds = [&] {
        Bus().onPlayRewardAd.Assign([&](const std::function<void()>& reward, RewardAdsType) {
            if (watched) reward();
        });
    };
    answerAds();

    // The ad is not watched to its end, so this tap must not count. The next one does and lowers
    // the count from 2 to 1.
    TapSign(AD_MACHINE);
    watched = true;
    TapSign(AD_MACHINE);
    EXPECT_TRUE(Lock(AD_MACHINE).locked);
    EXPECT_FALSE(Sign(AD_MACHINE).requireAdsCountText->Object().IsActive()) << "One view is left.";
    Kill();

    Play();
    answerAds();
    EXPECT_EQ(Requirement<UnlockRequireInfo_Ads>(AD_MACHINE).requireAdsCount, 1);
    TapSign(AD_MACHINE);
    EXPECT_TRUE(IsOpen(AD_MACHINE));
}

TEST_F(UnlockingTest, AHumanSignOpensFreeForHisLevelOrABetterOne) {
    save.areaLevels["Init"] = 2;
    StartFromSave();
    const int level =
        Resources().GetIndexOfStickManLevel(&Requirement<UnlockRequireInfo_Human>(HUMAN_MACHINE).requireHumanType);
    // It says which level it wants, counted from 1 as the chart counts.
    EXPECT_EQ(Sign(HUMAN_MACHINE).requireHumanLevelText->GetText(), "Lv " + std::to_string(level + 1));
    EXPECT_TRUE(Sign(HUMAN_MACHINE).requireHumanLevelText->Object().IsActive());

    // The lower level goes first, because a sign that has opened stays open. One level short
    // leaves it shut, one above opens it, and neither costs money.
    for (const int best : {level - 1, level + 1}) {
        Stat().currentMaxHumanLevelOnField = best;
        TapSign(HUMAN_MACHINE);
        EXPECT_EQ(IsOpen(HUMAN_MACHINE), best > level);
        EXPECT_EQ(Stat().money, basicSave.money);
    }
}

}  // namespace
}  // namespace stickworks
