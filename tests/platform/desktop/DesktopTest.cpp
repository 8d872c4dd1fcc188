/*
 * Tests of the desktop platform: how presses become touch phases frame by frame, who may hold the
 * data folder, what reaches the save at pause and quit, and how vibrations turn into pulses. The
 * tracker is driven alone by scripts of single letters. The other tests start a bare game and
 * watch it through its notices, its backup file and its pulses.
 */
#include "support/BareGameTest.h"

namespace stickworks {
namespace {

using testing::ElementsAre;

// "dudu" is two quick taps inside one frame, yet both must be seen, so the second begins only
// after the first has ended: B|S|E|, then B|S|E|. A move without a press, as in "mu", yields
// nothing.
TEST(TouchTrackerTest, EveryPressIsHeldForAFrameAndEndsWhereItLastMoved) {
    // Down, up, move, another finger down, and a bar for each frame.
    const std::pair<std::string, std::string> cases[] = {{"du|||", "B|S|E|"},       {"dudu||||||", "B|S|E|B|S|E|"},
                                                         {"d||mu||", "B|S|M|E|"},   {"dmum|||", "B|M|E|"},
                                                         {"d|Du|||", "B|SB|ES|S|"}, {"mu|", "|"}};
    for (const auto& [script, expected] : cases) {
        TouchTracker tracker;
        std::string seen;
        float x = 0;
        for (const char step : script) {
            if (step == 'd' || step == 'D') tracker.Press(step, {x, 0});
            if (step == 'm') tracker.Move('d', {++x, 0});
            if (step == 'u') tracker.Release('d');
            if (step == '|') seen += Spell(tracker.NextFrame()) + step;
        }
        EXPECT_EQ(seen, expected) << script;
    }
}

using DesktopTest = BareGameTest;

TEST_F(DesktopTest, ADataFolderServesOneCopyAtATime) {
    Start();
    EXPECT_THROW(DataFolder{dataFolder.path}, FatalError);
    EXPECT_THROW(DataFolder(dataFolder.path / "consent.json" / "below"), FatalError);
    Kill();
    EXPECT_NO_THROW(DataFolder{dataFolder.path});
}

TEST_F(DesktopTest, WhatIsSavedAtPauseAndQuitIsBackedUpAtOnce) {
    Start();
    std::string notices;
    // Each notice rewrites the whole save with all the names so far, so the backup tells which
    // write was the last to reach it.
    witness->onNotice.Add([&](const std::string& notice) {
        EXPECT_FALSE(Engine::Current().files.Write("save", notices += notice + ' '));
    });
    Away(60);
    EXPECT_EQ(Saved("save.bak"), "blur pause ");
    Quit();
    EXPECT_EQ(Saved("save.bak"), "blur pause resume focus quit ");
}

TEST_F(DesktopTest, QuittingWhilePausedKeepsWhatThePauseSaved) {
    Start();
    // Any notice but "pause" fails here, so quitting from the paused state must send neither
    // "resume" nor "quit".
    witness->onNotice.Add([](const std::string& notice) { EXPECT_EQ(notice, "pause"); });
    game->GetApplication().SetPaused(true);
    Quit();
}

TEST_F(DesktopTest, APatternPulsesUntilAnotherVibrationReplacesIt) {
    Start();
    std::vector<std::int64_t> pulses;
    DesktopDevice& device = game->GetPlatform().Device();
    device.onPulse.Add([&](std::int64_t milliseconds) { pulses.push_back(milliseconds); });
    const std::int64_t pattern[]{0, 60, 50, 30};
    device.Vibrate(pattern, -1);
    Wait(1);
    device.Vibrate(pattern, 2);
    Wait(0.27);
    device.Vibrate(5);
    Wait(1);
    // The first call gives 60 and 30 once. The second pulses at 0 and 110 ms, then repeats from
    // index 2 and pulses at 190 ms. Its next pulse would be due at 270 ms, where the vibration of
    // 5 replaces it.
    EXPECT_THAT(pulses, ElementsAre(60, 30, 60, 30, 30, 5));
}

}  // namespace
}  // namespace stickworks
