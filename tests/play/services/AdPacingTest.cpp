/*
 * Checks when ads appear and what they pay, by watching or closing them and comparing money,
 * humans and event counts before and after. Reward ads are started from buttons, while breaks come
 * by themselves after about 58 seconds or sooner when an area unlock is announced. The remaining
 * tests cover breaks put off, ads removed, and services that are down.
 */
#include <set>

#include "game/world/GameEnvironment.h"
#include "play/services/ServicesTest.h"

namespace stickworks {
namespace {

using testing::HasSubstr;

class AdPacingTest : public ServicesTest {
protected:
    AdPacingTest() { AllowAdBreaks(); }

    static void BringBreakForward() { Bus().onAreaUnlock(*Stat().currentArea); }
    static bool IsAnnounced() { return IsActive("adBreakUI"); }
};

TEST_F(AdPacingTest, EachPlacementPaysOnceWhenWatchedAndNothingWhenClosedEarly) {
    basicSave.money = 0;
    save.existHumanInfos = {{0, FIRST_GENERATOR}};
    save.areaLevels["Init"] = 1;
    save.machineUnlockStatuses["Init_RoomRunner"] = false;
    StartFromSave();
    int boosts = 0;
    int unlocks = 0;
    Bus().onGeneratorUnlock.Add([&] { ++unlocks; });
    Bus().onBoostStart.Add([&] { ++boosts; });
    // Each entry names the button to tap, the placement expected in the event log and a way to
    // read what it pays. The reading is taken afresh each time, so one loop serves all of them.
    const std::tuple<std::string, std::string, std::function<int()>> placements[] = {
        {"batteryIncomeButton", "Upgrade", [] { return Stat().upgradeStatus_BatteryIncome.level; }},
        {"humanAdsAddButton", "AddHuman_Button", [] { return static_cast<int>(Humans().size()); }},
        {"boostButton", "Boost", [&] { return boosts; }},
        {"Init_HamsterCauge_Plot/lockSign", "UnlockObject", [&] { return unlocks; }},
    };
    for (const auto& [button, placement, count] : placements) {
        SCOPED_TRACE(placement);
        const int before = count();
        SkipAd(button);
        EXPECT_EQ(count(), before);
        Tap(button);
        WatchAd();
        Wait(2.5);
        EXPECT_EQ(count(), before + 1);
        EXPECT_THAT(Events(), HasSubstr('"' + placement + '"'));
    }
}

TEST_F(AdPacingTest, AnAdThatOutlastsItsRunPaysNothing) {
    StartFromSave();
    bool paid = false;
    Bus().onPlayRewardAd([&] { paid = true; }, RewardAdsType::Boost);
    // The run is reset between the request and the end of the ad, so the callback belongs to a run
    // that is over and must not be called.
    Bus().onGameConnectiveReset({});
    WatchAd();
    EXPECT_FALSE(paid);
}

TEST_F(AdPacingTest, ABreakIsAnnouncedShownAndPaysWhatItAnnounced) {
    StartFromSave();
    Wait(57.9);
    EXPECT_FALSE(IsAnnounced());
    // Holds true for a break that pays money and false for one that brings a human. The loop ends
    // once both have been seen, or after 12 rounds.
    std::set<bool> kinds;
    for (int round = 0; round < 12 && kinds.size() < 2; ++round) {
        ASSERT_TRUE(WaitUntil(IsAnnounced, 0.2));
        const bool paysMoney = IsActive("moneyRoot");
        EXPECT_NE(IsActive("humanRoot"), paysMoney);
        kinds.insert(paysMoney);
        const int money = Stat().money;
        const std::size_t humans = Humans().size();
        Wait(1.9);
        WatchAd();
        EXPECT_FALSE(IsAnnounced());
        // With 30 batteries sold, the money kind pays 300 and adds nobody; the other kind pays
        // nothing and adds one human.
        EXPECT_EQ(Stat().money - money, paysMoney ? Stat().batterySold * 10 : 0);
        EXPECT_EQ(Humans().size() - humans, paysMoney ? 0u : 1u);
        BringBreakForward();
    }
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(AdPacingTest, ABreakThatWasPutOffIsAnnouncedAgain) {
    StartFromSave();
    BringBreakForward();
    Wait(0.5);
    Bus().onChangeInstActive(false);
    Wait(3);
    EXPECT_FALSE(IsAnnounced() || IsActive("adCloseButton"));
    Bus().onChangeInstActive(true);
    EXPECT_TRUE(WaitUntil(IsAnnounced, 0.1));

    Tap("humanAdsAddButton");
    WatchAd();
    // Watching a reward ad starts the wait for the next break anew, so nothing is announced for 57
    // seconds and then it comes within two.
    EXPECT_FALSE(WaitUntil(IsAnnounced, 57));
    EXPECT_TRUE(WaitUntil(IsAnnounced, 2));
}

TEST_F(AdPacingTest, ABreakWithNothingToShowPaysNothing) {
    options.faults.interstitialsDown = true;
    StartFromSave();
    BringBreakForward();
    Wait(3);
    EXPECT_FALSE(IsAnnounced());
    EXPECT_EQ(Stat().money, basicSave.money);
    EXPECT_THAT(Humans(), testing::IsEmpty());
    EXPECT_THAT(Events(), HasSubstr("Interstitial_LoadFailed"));
}

TEST_F(AdPacingTest, RemovingAdsEndsTheBannerAndTheBreaks) {
    StartFromSave();
    EXPECT_TRUE(IsActive("adBanner"));
    Saved().removeAds = true;
    Singleton::Instance().Save();
    Quit();
    Play();
    BringBreakForward();
    // False means that none of the three showed up at any time in the three seconds.
    EXPECT_FALSE(WaitUntil([] { return IsAnnounced() || IsActive("adCloseButton") || IsActive("adBanner"); }, 3));
}

TEST_F(AdPacingTest, TheGamePlaysWithAdsDownAndConsentUnanswered) {
    options.faults = {.adsDown = true, .consentDown = true};
    StartFromSave();
    Tap("humanAddButton");
    Wait(3);
    Drag("human:0", FIRST_GENERATOR);
    BringBreakForward();
    const int money = Stat().money;
    EXPECT_TRUE(WaitUntil([&] { return Stat().money > money; }, 60));
    // With consent unanswered, not a single event may have been logged, even though the game was
    // played and money earned.
    EXPECT_EQ(Events(), "");
}

}  // namespace
}  // namespace stickworks
