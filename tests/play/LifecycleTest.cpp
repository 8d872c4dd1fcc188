/*
 * Drives a whole game through starts, pauses, quits and scripted commands, and checks the shared
 * state and the files it leaves behind. Options and records are set before the start that is to
 * meet them. Events then go in through the bus or the playtest tool, and the test steps or waits
 * so that the game can act on them.
 */
#include <sstream>

#include "playtest/Commands.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

class LifecycleTest : public WorkshopTest {
protected:
    // A missing file reads as empty text, so a check that a text is absent passes without any file
    // too.
    std::string Reminders() const { return ReadFile(dataFolder.path / "notifications.json").value_or(""); }
};

TEST_F(LifecycleTest, NothingIsLoadedOrSavedUntilConsentIsAnswered) {
    consentButton.reset();
    Start();
    Wait(3);
    Away(700);
    EXPECT_FALSE(LoadedRun());
    Quit();
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path / "BasicSave"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path / "preferences.json"));
}

TEST_F(LifecycleTest, StartsWithEveryServiceDown) {
    options.faults = {.adsDown = true, .remoteConfigDown = true, .consentDown = true, .notificationsDenied = true};
    Play();
    EXPECT_FALSE(IsActive("fadeLayer"));
}

TEST_F(LifecycleTest, TimeAwayIsCountedFromThePauseOrTheQuit) {
    StartFromSave();
    // Ten seconds are counted but too short to be offered. A clock put back by 5000 counts as 0,
    // not as negative time.
    for (const auto& [away, counted, offered] : {std::tuple{10, 10, false}, {600, 600, true}, {-5000, 0, false}}) {
        Away(away);
        EXPECT_NEAR(Stat().offlineEarningInfo.offlineTotalTime, counted, 0.01);
        EXPECT_EQ(Stat().offlineEarningInfo.displayable, offered) << away;
    }
    // Five seconds exceed the tolerance of 1 below, so time played cannot slip into the count
    // unnoticed.
    Wait(5);
    Quit();
    options.now += 7'200'000;
    Play();
    EXPECT_NEAR(Stat().offlineEarningInfo.offlineTotalTime, 7200, 1);
}

TEST_F(LifecycleTest, AnotherLanguageReplacesTheTextsAndCancelsTheReminders) {
    StartFromSave();
    const std::string english = Stat().textTable->Get("Notification_Return_Title0");
    Away(1);
    EXPECT_THAT(Reminders(), testing::HasSubstr(english));

    Engine::Current().localization.Select(1);
    EXPECT_EQ(Stat().textTable->language, "ja");
    EXPECT_THAT(Reminders(), testing::Not(testing::HasSubstr(english)));
}

TEST_F(LifecycleTest, TheReviewEndsWhetherOrNotItCanBeShown) {
    StartFromSave();
    for (const bool fails : {false, true}) {
        game->GetPlatform().GetFaults().reviewFails = fails;
        Bus().onReviewRequest();
        game->Step();
        EXPECT_TRUE(Stat().reviewDisplaying);
        EXPECT_TRUE(WaitUntil([] { return !Stat().reviewDisplaying; }, 1));
    }
}

TEST_F(LifecycleTest, ThePlaytestToolCarriesAHumanAndReportsTheState) {
    save.existHumanInfos = {{1}, {4}};
    save.loopData.loopDiamond2 = 6;
    StartFromSave();
    // Humans are numbered from 0: human:1 is the one of level 4, and human:2 does not exist, so
    // its tap fails and the whole run returns false.
    std::istringstream commands("drag human:1 Init_Bicycle\nstate\ntap human:2\n");
    std::stringstream answers;
    EXPECT_FALSE(RunCommands(*game, commands, answers));

    nlohmann::json dragged, state, tapped;
    answers >> dragged >> state >> tapped;
    // Positions are checked for their size only and then removed, so that the rest can be compared
    // exactly.
    for (nlohmann::json& human : state["humans"]) {
        EXPECT_EQ(human["position"].size(), 3u);
        human.erase("position");
    }
    EXPECT_EQ(state, R"({"money": 1000, "screws": 0, "diamonds": 6, "loop": 0, "tutorial": 5, "area": "Init",
        "playable": true, "humans": [{"level": 1, "seat": null}, {"level": 4, "seat": "Init_Bicycle"}]})"_json);
    EXPECT_EQ(tapped["ok"], false);
}

}  // namespace
}  // namespace stickworks
