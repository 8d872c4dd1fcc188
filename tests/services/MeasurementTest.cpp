/*
 * Checks what analytics, attribution and reminders read from the data folder and leave in it.
 * Remote values are put there before the start, the services are then driven through their
 * singletons, and the results are read back from events.jsonl and notifications.json. Analytics
 * needs Init after Start, and remote values arrive only a moment later, which is why
 * StartAnalytics waits.
 */
#include <nlohmann/json.hpp>

#include "support/BareGameTest.h"

namespace stickworks {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class MeasurementTest : public BareGameTest {
protected:
    static AnalyticsSdkManager& Analytics() { return AnalyticsSdkManager::Instance(); }
    static ReminderNotificationManager& Reminders() { return ReminderNotificationManager::Instance(); }

    void StartAnalytics() {
        Start();
        Analytics().Init();
        Wait(0.1);
    }
    nlohmann::json Schedule() const { return nlohmann::json::parse(Saved("notifications.json")); }
};

TEST_F(MeasurementTest, RemoteValuesThatAreNotPositiveNumbersFallBack) {
    // Each value is pasted in as raw JSON: "45" in quotes is a string and is taken, a bare 45 is a
    // number and falls back, and torn spoils the whole file. The two settings are judged apart:
    // 0.5 is a usable ad interval, but the reminder falls back to 840 minutes.
    const struct {
        std::string value;
        float seconds;
        int minutes;
    } cases[] = {{R"("45")", 45, 45},   {R"("0.5")", 0.5f, 840}, {R"("")", 60, 840},
                 {R"("0")", 60, 840},   {R"("-3")", 60, 840},    {R"("9s")", 60, 840},
                 {R"("inf")", 60, 840}, {"45", 60, 840},         {"torn", 60, 840}};
    for (const auto& [value, seconds, minutes] : cases) {
        Put("remote-config.json", fmt::format(R"({{"ad_interval":{0},"noti_interval":{0}}})", value));
        Start();
        Analytics().Init();
        EXPECT_EQ(Analytics().GetInterstitialInterval(), 60) << "before it has arrived";
        Wait(0.1);
        EXPECT_EQ(Analytics().GetInterstitialInterval(), seconds) << value;
        EXPECT_EQ(Reminders().GetNotificationElapseTime(), minutes) << value;
        Quit();
    }
}

TEST_F(MeasurementTest, WithoutItsSettingsTheAnalyticsServiceIsNeverStartedAndTheGameGoesOn) {
    options.faults.analyticsSettingsMissing = true;
    Put("remote-config.json", R"({"ad_interval":"45"})");
    StartAnalytics();
    EXPECT_THAT(log.errors, SizeIs(1));
    // The one expected error is removed, so TearDown still catches any that the calls below log.
    log.errors.clear();
    Analytics().SendShowRewardSuccessEvent("Boost");
    Analytics().SendDesignEvents("Loop_1", 1);
    EXPECT_EQ(Analytics().GetInterstitialInterval(), 60);
    EXPECT_EQ(Saved("events.jsonl"), "");
}

TEST_F(MeasurementTest, APlacementsTimerLeavesOutThePauses) {
    StartAnalytics();
    Analytics().SendShowRewardSuccessEvent("Boost");
    Wait(3.2);
    Analytics().PauceRewardTimer("Boost", true);
    Away(100);
    Analytics().PauceRewardTimer("Boost", false);
    Wait(1);
    // Played time is 3.2 + 1 = 4.2 seconds, written as 4. Counting the pause would give over 100.
    Analytics().SendShowRewardFailEvent("Boost");
    EXPECT_THAT(Saved("events.jsonl"),
                HasSubstr(R"("failedShow","format":"rewardedVideo","sdk":"local","placement":"Boost","timer":4})"));
}

TEST_F(MeasurementTest, TheEventFileDropsItsOldestLinesWhole) {
    StartAnalytics();
    // These lines come to more than 400,000 bytes. The first one left must still parse and have a
    // number above 0, which shows that whole lines went from the front.
    for (int i = 0; i < 400; ++i) Analytics().SendDesignEvents(std::string(1000, 'x'), i);
    const std::string events = Saved("events.jsonl");
    EXPECT_LE(events.size(), EventFile::MAX_BYTES);
    EXPECT_GT(nlohmann::json::parse(events.substr(0, events.find('\n')))["value"], 0);
    EXPECT_TRUE(events.ends_with("399}\n"));
}

TEST_F(MeasurementTest, AttributionSendsTokensAndOnlyWarnsOfFaults) {
    Start();
    AttributionSdkManager& attribution = AttributionSdkManager::Instance();
    // The first row is a header, so "name" is no event. The short row and the repeated one bring a
    // warning each, two unknown names make it four, and the failing service five.
    attribution.Init("name,token\nLoop_1,first\nshort\nLoop_1,repeated\n");
    EXPECT_THAT(log.warnings, SizeIs(2));
    for (const char* name : {"Loop_1", "name", "short"}) attribution.SendEvent(name);
    EXPECT_EQ(log.warnings.back(), "[AttributionSdkManager] Failed send event : short");
    game->GetPlatform().GetFaults().attributionFails = true;
    attribution.SendEvent("Loop_1");
    EXPECT_THAT(log.warnings, SizeIs(5));
    // Parsing the whole file works only while it holds a single line, so just one event was sent,
    // with the first of the two tokens.
    EXPECT_EQ(nlohmann::json::parse(Saved("events.jsonl"))["token"], "first");
}

TEST_F(MeasurementTest, RemindersAreOneSeriesInTheLanguageOfTheMoment) {
    StartAnalytics();
    Reminders().SetNotification_Return();
    EXPECT_EQ(Saved("notifications.json"), "");

    Reminders().Setup("TextData");
    Reminders().SetNotification_Return();
    Engine& engine = Engine::Current();
    engine.localization.Select(1);
    Away(600);
    // The second call replaces the first series, so there are 60 entries and not 120, with times
    // and titles from after the change of language and the absence.
    Reminders().SetNotification_Return();

    const nlohmann::json schedule = Schedule();
    ASSERT_THAT(schedule, SizeIs(60));
    // Reminders are 840 minutes apart, so the last of the 60 is due after 60 * 840 = 50400.
    for (const auto& [index, minutes, text] : {std::tuple(0, 840, "0"), {59, 50400, "2"}}) {
        EXPECT_EQ(schedule[index]["badge"], index);
        EXPECT_EQ(schedule[index]["fireTime"], FormatLocalTime(engine.clock.Now() + minutes * 60'000LL));
        EXPECT_EQ(schedule[index]["title"],
                  engine.localization.Table("TextData").Get(std::string("Notification_Return_Title") + text));
    }
    Reminders().AllClear();
    EXPECT_THAT(Schedule(), SizeIs(0));
}

}  // namespace
}  // namespace stickworks
