/*
 * Plays the daily spin through the buttons a player would tap and compares the number of humans,
 * the play state and the saved flag before and after. The fixture is also the game's audio output,
 * so it can count sounds. A full spin runs through Open, DropAndWait and Take in that order, and
 * addButtonPoint must be set before the drop. What the cup caught is read from the singleton's
 * sceneConnectData, which can still be read after the spin scene has gone.
 */
#include "engine/audio/Sound.h"
#include "engine/scene/SceneObject.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class DailySpinTest : public WorkshopTest, public IAudioOutput {
protected:
    DailySpinTest() { options.audio = this; }
    // An overload declared here hides the base fixture's Play, so the using declaration below
    // brings that one back into view.
    void Play(SoundRef) override { ++sounds; }
    using WorkshopTest::Play;

    static bool SpinLoaded() { return Engine::Current().FindScene("DailySpin") != nullptr; }
    static int Caught() { return Singleton::Instance().sceneConnectData.getAmount; }
    // Gives the "x,y" form that Tap accepts, rounded to whole pixels: a point at 20.4, 480.6
    // becomes "20,481". at(0) throws if no active object has the name.
    static std::string PointOf(const std::string& name) {
        const Vector2 point = ScreenPointOf(*FindActiveObjects(name).at(0)).value();
        return fmt::format("{},{}", std::lround(point.x), std::lround(point.y));
    }

    void Open() {
        Tap("dailySpinButton");
        Wait(0.2);
    }
    /// Taps where the HUD's add button would be, which the spin scene covers.
    void DropAndWait() {
        Tap(addButtonPoint);
        // Thirty seconds is the limit for a drop to reach its result. A failed assertion leaves
        // only this helper; the calling test runs on.
        ASSERT_TRUE(WaitUntil([] { return IsActive("dropRewardUI"); }, 30));
    }
    void Take(const std::string& button) {
        Tap("dropRewardUI/" + button);
        // Gives the scene time to close and the humans time to arrive before they are counted.
        Wait(2);
    }

    int sounds = 0;
    std::string addButtonPoint;
};

TEST_F(DailySpinTest, ThePlayerTakesAsManyHumansAsTheCupCaughtAndSpinsAgainTomorrow) {
    StartFromSave();
    // Taken before Open, because the lookup finds active objects only and the HUD is hidden during
    // the spin.
    addButtonPoint = PointOf("humanAddButton");
    const std::size_t humans = Humans().size();
    EXPECT_TRUE(Ui("dailySpinButton")->interactable);
    // Drops the sounds of the start, so that the count below belongs to the opening alone.
    sounds = 0;
    Open();
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(SpinLoaded());
    EXPECT_FALSE(Stat().playable);
    EXPECT_FALSE(Stat().adBreakInfo.isInstActive) << "no ad break comes unannounced while the HUD is hidden";
    EXPECT_TRUE(IsActive("spinTutorial"));

    DropAndWait();
    EXPECT_EQ(Humans().size(), humans) << "the tap went to the spin, not to the hidden HUD";
    const int caught = Caught();
    EXPECT_GE(caught, 1);
    EXPECT_EQ(Ui("amountText")->text, fmt::format("x{}", caught));
    // A first result offers the ad and the close button; the get button belongs to the result
    // after an ad.
    EXPECT_TRUE(IsActive("dropRewardUI/adButton"));
    EXPECT_FALSE(IsActive("dropRewardUI/getButton"));
    Take("closeButton");

    EXPECT_EQ(Humans().size(), humans + caught);
    EXPECT_FALSE(SpinLoaded());
    EXPECT_TRUE(Stat().playable);
    EXPECT_TRUE(Stat().adBreakInfo.isInstActive);
    EXPECT_FALSE(Ui("dailySpinButton")->interactable);
    EXPECT_FALSE(IsActive("dailySpinButton/exclamationMark"));
    // The restart shows that both the spent spin and the humans won were saved.
    Restart();
    ASSERT_TRUE(WaitUntil(LoadedRun, 15));
    EXPECT_FALSE(Saved().canPlayDailySpin);
    EXPECT_EQ(Humans().size(), humans + caught);

    // One day in seconds, 86400, after which the button and its mark must be back.
    Restart(24 * 3600);
    ASSERT_TRUE(WaitUntil(LoadedRun, 15));
    Wait(1);
    EXPECT_TRUE(Ui("dailySpinButton")->interactable);
    EXPECT_TRUE(IsActive("dailySpinButton/exclamationMark"));
}

TEST_F(DailySpinTest, ClosingBeforeTheTapPaysNothingAndLeavesTheSpinForLater) {
    StartFromSave();
    const std::size_t humans = Humans().size();
    Open();
    std::vector<bool> loadedWhenPlayable;
    // Connected after Open, so that the change to unplayable on opening is not recorded. The list
    // must then hold exactly one entry: true would mean that play resumed with the spin scene
    // still loaded. A change to unplayable would also give false, which the check of playable
    // below rules out.
    const Connection playable = Bus().onPlayableChange.Connect(
        [&](bool isPlayable) { loadedWhenPlayable.push_back(isPlayable && SpinLoaded()); });
    Tap("dailySpinUI/closeButton");
    Wait(0.5);
    EXPECT_THAT(loadedWhenPlayable, testing::ElementsAre(false)) << "playable once the spin scene has gone";

    EXPECT_FALSE(SpinLoaded());
    EXPECT_TRUE(Stat().playable);
    EXPECT_FALSE(IsActive("dailySpinUI"));
    EXPECT_TRUE(IsActive("humanAddButton"));
    EXPECT_EQ(Humans().size(), humans);
    EXPECT_TRUE(Saved().canPlayDailySpin);
    EXPECT_TRUE(Ui("dailySpinButton")->interactable);
    EXPECT_EQ(Caught(), 0);
}

TEST_F(DailySpinTest, OneMoreSpinCountsOnAndItsResultOffersTheGetButtonAlone) {
    StartFromSave();
    addButtonPoint = PointOf("humanAddButton");
    const std::size_t humans = Humans().size();
    Open();
    DropAndWait();
    // Kept because the second spin adds to this count: after a first catch of 4, the total must be
    // at least 5.
    const int first = Caught();
    Tap("dropRewardUI/adButton");
    WatchAd();
    ASSERT_TRUE(WaitUntil(SpinLoaded));
    EXPECT_FALSE(IsActive("dropRewardUI"));
    EXPECT_TRUE(IsActive("spinTutorial"));

    // Closed before the second drop, and opened again.
    Tap("dailySpinUI/closeButton");
    Wait(0.5);
    EXPECT_FALSE(SpinLoaded());
    // Closing between the two drops pays nothing yet, but must not lose the first catch either.
    EXPECT_EQ(Humans().size(), humans);
    Open();
    DropAndWait();
    EXPECT_GT(Caught(), first);
    EXPECT_TRUE(IsActive("dropRewardUI/getButton"));
    EXPECT_FALSE(IsActive("dropRewardUI/adButton"));
    EXPECT_FALSE(IsActive("dropRewardUI/closeButton"));
    Take("getButton");

    // Caught is the total of both spins by now, so the first catch is paid here once and not a
    // second time.
    EXPECT_EQ(Humans().size(), humans + Caught());
    EXPECT_FALSE(Saved().canPlayDailySpin);
}

TEST_F(DailySpinTest, AfterALoopRestartAFinishedSpinPaysOnce) {
    save.existHumanInfos = {{0}};
    StartFromSave();
    FlyToTheNextPlanet();
    ASSERT_EQ(Stat().loopCount, 1);

    // Point and count are taken after the flight, so that they describe the loop in which the spin
    // is played.
    addButtonPoint = PointOf("humanAddButton");
    const std::size_t humans = Humans().size();
    sounds = 0;
    Open();
    // A handler left connected from the loop before would show here as a second sound, and below
    // as a double payment.
    EXPECT_EQ(sounds, 1);
    DropAndWait();
    Take("closeButton");
    EXPECT_EQ(Humans().size(), humans + Caught());
    EXPECT_FALSE(IsActive("dropRewardUI"));
}

/// Too slow for the sanitizers.
using LongDailySpinTest = DailySpinTest;

TEST_F(LongDailySpinTest, UnderTwoHundredSeedsEachSpinEndsInHalfAMinuteAndPaysTheCupsCount) {
    // The remainder of the seed by 7 spreads the drops over seven delays from 0 to 1.8 seconds;
    // seed 10 waits 0.9. The seed is set before the start, and Kill ends each game so that the
    // next one begins from the same save.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        options.seed = seed;
        StartFromSave();
        addButtonPoint = PointOf("humanAddButton");
        const std::size_t humans = Humans().size();
        Open();
        // From anywhere along the sway.
        Wait(static_cast<double>(seed % 7) * 0.3);
        DropAndWait();
        Take("closeButton");
        ASSERT_EQ(Humans().size(), humans + Caught()) << seed;
        Kill();
    }
}

}  // namespace
}  // namespace stickworks
