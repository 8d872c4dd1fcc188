/*
 * Plays sessions to check what brings a balloon with a hanging human, how it crosses the screen
 * and what its ad yields. A balloon comes from the level-up event, raised by a merge or directly
 * on the bus, or from a timer that also wants a high enough level on the field. Tests fill `save`
 * before StartFromSave and then find the balloon by object name. SpawnLevel runs a session of its
 * own, so it has to come before the one under test.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/HumanComponents.h"
#include "play/services/ServicesTest.h"

namespace stickworks {
namespace {

class BalloonTest : public ServicesTest {
protected:
    /// Null when none of that template is about.
    static BalloonWorkerEffectComponent* Balloon(const std::string& name = "balloonWorker") {
        const std::vector<SceneObject*> found = FindActiveObjects(name);
        return found.empty() ? nullptr : ComponentOf<BalloonWorkerEffectComponent>(*found.front());
    }
    /// The lowest best level that a balloon comes for, from a start on a save that is then replaced.
    int SpawnLevel() {
        StartFromSave();
        // Copied out before Kill ends the session whose resources hold it.
        const int level = Resources().systemResources_BalloonWorkerEffect.spawnLevel;
        Kill();
        return level;
    }
    // The collider goes live only some way into the flight, so taps before that would miss. A
    // failed ASSERT leaves this helper only, and the test goes on.
    void WaitUntilOverTray(const BalloonWorkerEffectComponent& balloon) {
        ASSERT_TRUE(WaitUntil([&] { return balloon.collider->IsLive(); }, 20));
        Wait(1);
    }
};

TEST_F(BalloonTest, ANewBestHumanBringsABalloonThatDropsItsHumanForAnAd) {
    const int best = SpawnLevel();
    // Two humans one level below merge into a single one of the spawn level, which is a new best
    // because nobody stood that high before.
    save.existHumanInfos = {{best - 1}, {best - 1}};
    StartFromSave();
    Wait(2);
    Tap("autoMergeButton");
    ASSERT_TRUE(WaitUntil([] { return Balloon(); }, 3));
    WaitUntilOverTray(*Balloon());
    // Not during a large animation.
    Stat().playable = false;
    Tap("tapTarget");
    Wait(1);
    EXPECT_FALSE(IsActive("adCloseButton"));
    Stat().playable = true;
    // Closing the ad early drops nobody: the merged human is still alone, and the balloon stays to
    // be tapped again.
    SkipAd("tapTarget");
    EXPECT_EQ(Humans().size(), 1u);

    Tap("tapTarget");
    WatchAd();
    EXPECT_FALSE(Balloon());
    Wait(3);
    // The balloon's human lands one level below the new best, beside the merged one.
    EXPECT_THAT(HumanStates(), testing::UnorderedElementsAre(HumanState{best}, HumanState{best - 1}));
    for (const WorkerComponent* human : Humans()) EXPECT_TRUE(human->IsSettled());
}

TEST_F(BalloonTest, AMergeUpToTheBestLevelOnTheFieldBringsNone) {
    const int best = SpawnLevel();
    // The merge gives a second human of the best level, which equals the best on the field but
    // does not beat it.
    save.existHumanInfos = {{best}, {best - 1}, {best - 1}};
    StartFromSave();
    Wait(2);
    Tap("autoMergeButton");
    Wait(3);
    ASSERT_THAT(HumanStates(), testing::ElementsAre(HumanState{best}, HumanState{best}));
    EXPECT_FALSE(Balloon());
}

TEST_F(BalloonTest, OnAnyScreenItComesInFromOutsideCrossesAndIsRemoved) {
    save.existHumanInfos = {{SpawnLevel()}};
    StartFromSave();
    for (const Vector2& screen : {Vector2(540, 1260), {768, 1024}}) {
        Engine::Current().SetScreenSize(screen);
        // Raising the event directly brings a balloon without a merge, so the same session can
        // serve both screens.
        Bus().onHumanLevelup();
        const BalloonWorkerEffectComponent& balloon = *Balloon();
        EXPECT_FALSE(balloon.renderer->IsVisible());
        WaitUntilOverTray(balloon);
        EXPECT_TRUE(FindActiveObjects("balloonWorker/human").at(0)->Get<Animator>()->IsInState("Hanging"));
        EXPECT_GT(Locate("tapTarget").x, screen.x / 2);
        // Looks the balloon up afresh, since the reference above may not outlive its removal.
        EXPECT_TRUE(WaitUntil([] { return !Balloon(); }, 18));
    }
}

TEST_F(BalloonTest, AGoodCrewBringsABalloonOnceEachPeriod) {
    save.existHumanInfos = {{6}};
    StartFromSave();
    const float period = Resources().systemResources_BalloonWorkerEffect.spawnEffectPeriod;
    // A new best brings one at once, and the period starts afresh.
    Bus().onHumanLevelup();
    ASSERT_TRUE(Balloon());
    std::vector<double> comings;
    // Starts true because the balloon of the level-up is in sight, and only a change from none to
    // one counts as a coming.
    bool shown = true;
    // One and a half periods leave room for the coming at one period but not for the next at two.
    for (double time = 0; time < 1.5 * period; time += Playtest::FRAME) {
        game->Step();
        const bool now = Balloon() || Balloon("balloonDiamondWorker");
        if (now && !shown) comings.push_back(time);
        shown = now;
    }
    ASSERT_THAT(comings, testing::SizeIs(1));
    EXPECT_NEAR(comings[0], period, 0.1);
}

using LongBalloonTest = BalloonTest;

TEST_F(LongBalloonTest, TheTimedOneWaitsForAGoodCrewAndMayCarryADiamond) {
    save.existHumanInfos = {{4}};
    save.loopData.loopCount = 1;
    StartFromSave();
    const float period = Resources().systemResources_BalloonWorkerEffect.spawnEffectPeriod;
    // Level 4 is too low for the timer, even after a whole period.
    EXPECT_FALSE(WaitUntil([] { return Balloon(); }, period + 1));

    Stat().currentMaxHumanLevelOnField = 6;
    // A single step is enough: the period has run out already, and only the level was lacking.
    game->Step();
    EXPECT_TRUE(Balloon() || Balloon("balloonDiamondWorker"));
    // Which template comes is a matter of chance, so up to 20 periods are allowed for the diamond
    // one.
    for (int draw = 0; draw < 20 && !Balloon("balloonDiamondWorker"); ++draw) Wait(period + 0.1);
    ASSERT_TRUE(Balloon("balloonDiamondWorker"));
    WaitUntilOverTray(*Balloon("balloonDiamondWorker"));
    Tap("balloonDiamondWorker/tapTarget");
    WatchAd();
    EXPECT_TRUE(IsActive("getDiamondEffect"));
    EXPECT_EQ(Saved().loopData.loopDiamond2, 1);
    EXPECT_EQ(StateOf(*Humans().back()).level, 3);
}

}  // namespace
}  // namespace stickworks
