/*
 * Checks the money offered to a player who comes back after time away, and how an ad, a closed
 * window or a second absence changes it. Absences are made by moving the clock between Quit and
 * Play or through Away. As nobody works here, each change in money since the save comes from an
 * offer.
 */
#include "engine/widgets/Text.h"
#include "play/services/ServicesTest.h"

namespace stickworks {
namespace {

class OfflineEarningTest : public ServicesTest {
protected:
    /// They are worth 300 first-level humans, who earn this in two hours.
    static constexpr int EARNED = 648'000;
    // Worth doubles with each level: 256 + 32 + 8 + 2 + 1 + 1 = 300. At 18 a minute each, 120
    // minutes give 300 * 18 * 120 = 648,000.
    OfflineEarningTest() { save.existHumanInfos = {{8}, {5}, {3}, {1}, {0}, {0}}; }

    [[nodiscard]] bool IsOfferedAfter(double secondsAway) {
        Away(secondsAway);
        // The window opens about five seconds after the return, so a shorter wait would miss it.
        Wait(5.5);
        return IsActive("offlineEarningUI");
    }
    int Gain() const { return Stat().money - basicSave.money; }
};

TEST_F(OfflineEarningTest, AReturnAfterTwoHoursOffersTheEarningsAndAnAdTriplesThem) {
    StartFromSave();
    Quit();
    // The clock counts milliseconds, and it has to move while the game is closed.
    options.now += 7'200'000;
    Play();
    EXPECT_FALSE(WaitUntil([] { return IsActive("offlineEarningUI"); }, 4.9));
    Wait(0.5);
    EXPECT_EQ(Ui("collectButton").value().interactable, true);
    EXPECT_EQ(Stat().offlineEarningInfo.getMoney, EARNED);
    Tap("collectButton");
    WatchAd();
    EXPECT_EQ(Gain(), 3 * EARNED);

    ASSERT_TRUE(IsOfferedAfter(7200));
    SkipAd("collectButton");
    // An ad closed early pays nothing, so the total is still that of the first offer.
    EXPECT_EQ(Gain(), 3 * EARNED);
}

TEST_F(OfflineEarningTest, WithoutAnAdOrClosedByForceItPaysThePlainAmountOnce) {
    options.faults.adLoadFails = true;
    StartFromSave();
    ASSERT_TRUE(IsOfferedAfter(7200));
    Tap("collectButton");
    Tap("offlineEarningUI/closeButton");
    EXPECT_EQ(Gain(), EARNED);

    ASSERT_TRUE(IsOfferedAfter(7200));
    ServiceFaults().adLoadFails = false;
    AdMediationManager::Instance().LoadRewardedAd();
    EXPECT_TRUE(WaitUntil([] { return Ui("collectButton")->interactable; }, 1));
    Bus().onPlayableChange(false);
    // The second event must not pay again: two offers so far, each paid once.
    Bus().onPlayableChange(false);
    EXPECT_FALSE(IsActive("offlineEarningUI"));
    EXPECT_EQ(Gain(), 2 * EARNED);
}

TEST_F(OfflineEarningTest, AnUnansweredOfferIsNotLostToTheNext) {
    StartFromSave();
    // Evaluated left to right, so the second absence begins with the first offer still open:
    // 648,000 + 324,000 = 972,000.
    ASSERT_TRUE(IsOfferedAfter(7200) && IsOfferedAfter(3600));
    EXPECT_EQ(FindActiveObjects("offlineEarningUI/amount/text").at(0)->Get<Text>()->GetText(), "972.0K");
    Tap("offlineEarningUI/closeButton");
    EXPECT_EQ(Gain(), EARNED + EARNED / 2);
}

TEST_F(OfflineEarningTest, TheOfferHasItsLimits) {
    save.existHumanInfos = {{10}};
    StartFromSave();
    EXPECT_FALSE(IsOfferedAfter(9 * 60));
    Saved().tutorialState = TutorialState::Unlock;
    EXPECT_FALSE(IsOfferedAfter(7200));
    Saved().tutorialState = TutorialState::Finish;
    ASSERT_TRUE(IsOfferedAfter(5 * 3600));
    // Two limits apply: level 10 would be worth 1024 but counts as 500, and of 300 minutes away
    // only 180 are paid.
    EXPECT_EQ(Stat().offlineEarningInfo.getMoney, 500 * 180 * 18);
}

TEST_F(OfflineEarningTest, TimePlayedBeforeAKillIsNotTimeAway) {
    StartFromSave();
    Wait(61);
    // Ends the session without the Quit used above, yet the 61 seconds played must not show up as
    // an absence.
    Kill();
    Play();
    EXPECT_LT(Stat().offlineEarningInfo.offlineTotalTime, 3);
}

}  // namespace
}  // namespace stickworks
