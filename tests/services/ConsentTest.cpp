/*
 * Holds a bare main scene until consent is answered, then checks that the answer outlives a
 * relaunch and decides whether design events are written. A second test starts the game with each
 * consent fault in turn and measures when it is let go.
 */
#include "support/BareGameTest.h"

namespace stickworks {
namespace {

using ConsentTest = BareGameTest;

TEST_F(ConsentTest, TheGameWaitsForTheAnswerWhichIsRememberedAndObeyed) {
    consentButton.reset();
    for (const std::string button : {"consentDeclineButton", "consentAcceptButton"}) {
        // Unreadable text makes the second round ask again, although the first one saved its
        // answer.
        Put("consent.json", "torn");
        Start();
        AnalyticsSdkManager::Instance().Init();
        AnalyticsSdkManager::Instance().SendDesignEvents("Unasked");
        Wait(15);
        EXPECT_FALSE(mayStart);
        Tap(button);
        EXPECT_TRUE(mayStart);
        Wait(1);
        EXPECT_FALSE(IsActive("consentForm") || IsActive("GDPRDialog"));

        Restart();
        EXPECT_TRUE(mayStart);
        EXPECT_FALSE(IsActive("consentForm"));
        AnalyticsSdkManager::Instance().Init();
        AnalyticsSdkManager::Instance().SendDesignEvents(button, 7);
        Quit();
    }
    // Both rounds write to one data folder, so this single line also shows that declining and the
    // event sent before an answer left nothing.
    EXPECT_THAT(
        Saved("events.jsonl"),
        testing::MatchesRegex(R"(\{"time":"[0-9T:-]+","type":"design","name":"consentAcceptButton","value":7\}.)"));
}

TEST_F(ConsentTest, AFailingServiceHoldsTheGameForTenSecondsAtMost) {
    const struct {
        bool Faults::*fault;
        double seconds;
        std::size_t errors;
    } cases[] = {
        {&Faults::consentDown, 10, 0}, {&Faults::consentUpdateFails, 10, 1}, {&Faults::consentFormFails, 0.1, 1}};
    for (const auto& [fault, seconds, errors] : cases) {
        options.faults = {};
        options.faults.*fault = true;
        Start();
        EXPECT_TRUE(WaitUntil([this] { return mayStart; }, 11));
        EXPECT_NEAR(Engine::Current().Time(), seconds, 0.1);
        // Emptied each round, because TearDown fails on errors still in the log.
        EXPECT_EQ(std::exchange(log.errors, {}).size(), errors);
        Quit();
    }
}

}  // namespace
}  // namespace stickworks
