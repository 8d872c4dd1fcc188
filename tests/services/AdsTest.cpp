/*
 * Runs the ad service against a bare game and checks its reports, the time the game stands still
 * and the touches that get through. StartAds hooks up the callbacks before Init, so that no early
 * report is missed, and then gives the ads a moment to load. Rewarded ads and breaks report into
 * one list in the order they end, banners into another. The witness records the frames and touches
 * that the game itself receives.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "support/BareGameTest.h"

namespace stickworks {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class AdsTest : public BareGameTest {
protected:
    static AdMediationManager& Ads() { return AdMediationManager::Instance(); }

    void StartAds(const std::string& key = "key") {
        Start();
        Ads().cbRewardAd = [this](bool shown) { results.push_back(shown ? "reward" : "no reward"); };
        Ads().cbInterstitialAd = [this](bool shown) { results.push_back(shown ? "break" : "no break"); };
        Ads().onLoadedBannerAd.Add([this](bool loaded) { banners.push_back(loaded); });
        Ads().onRewardAdPrepared.Add([this] { ++prepared; });
        Ads().Init(key, {"interstitial", "rewarded", "banner"}, false);
        // Loading is not done within Init; the ads are ready only after the short wait.
        EXPECT_FALSE(Ads().IsRewardedAdReady());
        Wait(0.1);
    }

    std::vector<std::string> results;
    std::vector<bool> banners;
    int prepared = 0;
};

TEST_F(AdsTest, ARewardedAdPausesTheGameAndPaysOnceAtItsEnd) {
    StartAds();
    // A second Init must change nothing: the ad stays ready, and the event logged below still
    // names the unit from the first.
    Ads().Init("another key", {}, true);
    ASSERT_TRUE(Ads().IsRewardedAdReady());
    const int framesBefore = witness->frames;
    Ads().ShowRewardedAd();
    // The ad lasts five seconds, so the tenth left at this point is rounded up to 1 on the card.
    // Only one frame of the game has passed in all that time.
    Wait(4.9);
    EXPECT_EQ(Ui("adCountdownText")->text, "Reward in 1");
    EXPECT_EQ(witness->frames, framesBefore + 1);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(Ads().IsRewardedAdReady());

    Wait(0.3);
    EXPECT_THAT(results, ElementsAre("reward"));
    EXPECT_FALSE(IsActive("adCard"));
    EXPECT_GT(witness->frames, framesBefore + 1);
    // Prepared once after Init and once more to replace the ad just shown.
    EXPECT_EQ(prepared, 2);
    EXPECT_THAT(Saved("events.jsonl"), HasSubstr(R"("currency":"USD","network":"house","adUnitId":"rewarded")"));
}

TEST_F(AdsTest, ClosingEarlyForfeitsARewardButEndsABreak) {
    StartAds();
    // Both kinds are closed after one second. The reward's callback stays silent, so the list
    // holds the break alone.
    for (const auto show : {&AdMediationManager::ShowRewardedAd, &AdMediationManager::ShowInterstitial}) {
        (Ads().*show)();
        Wait(1);
        Tap("adCloseButton");
        Wait(0.1);
        EXPECT_FALSE(IsActive("adCard"));
    }
    EXPECT_THAT(results, ElementsAre("break"));
    EXPECT_TRUE(Ads().IsRewardedAdReady());
    // The taps on the close button belong to the ad and must not reach the game.
    EXPECT_THAT(witness->touches, IsEmpty());
}

TEST_F(AdsTest, TheGameSeesBothEndsOfATouchOrNeither) {
    StartAds();
    SceneObject& canvas = witness->Object().AddChild("canvas");
    canvas.Add<Canvas>();
    Image& face = canvas.AddChild("button").Add<Image>();
    // The button lies under a finger that is down before the ad begins, so a release passed on
    // wrongly would click it.
    face.takesTouches = true;
    face.GetWidget().SetSize({200, 200});
    face.Object().Add<Button>().onClick.Add([] { ADD_FAILURE() << "The ad clicked a held button."; });

    game->touches.Press(0, Locate("button"));
    Wait(0.1);
    Ads().ShowInterstitial();
    Wait(1);
    // A second finger goes down while the ad is up, and the game must learn neither of its press
    // nor of its release.
    game->touches.Press(1, {100, 100});
    Wait(2.2);
    EXPECT_THAT(results, ElementsAre("break"));
    game->touches.ReleaseAll();
    Wait(0.1);
    // One B and one E: the first finger's touch is closed for the game, and the second finger adds
    // no B of its own.
    EXPECT_THAT(witness->touches, MatchesRegex("BS+E"));
    Tap("100,500");
    // A tap after the ad comes through whole again.
    EXPECT_THAT(witness->touches, MatchesRegex("BS+EBSE"));
}

TEST_F(AdsTest, WithoutAKeyEveryRequestFailsQuietly) {
    StartAds("");
    Ads().ShowInterstitial();
    Ads().ShowRewardedAd();
    Ads().ShowBanner();
    // No wait comes before this check, so both failures have to be reported within the calls.
    EXPECT_THAT(results, ElementsAre("no break", "no reward"));
    EXPECT_THAT(banners, ElementsAre(false));
}

TEST_F(AdsTest, AFailingServicePaysNothingAndNeverHoldsTheGame) {
    for (const auto fault : {&Faults::adsDown, &Faults::adLoadFails, &Faults::adDisplayFails}) {
        // Clears the fault of the round before, so that one fault acts at a time.
        options.faults = {};
        options.faults.*fault = true;
        StartAds();
        Ads().ShowRewardedAd();
        Ads().ShowInterstitial();
        const int framesBefore = witness->frames;
        Wait(6);
        // Six seconds at 60 frames each: not one frame is lost to an ad.
        EXPECT_EQ(witness->frames, framesBefore + 360);
        Quit();
    }
    // The lists run on over the three rounds: two breaks are reported as failed, and no round
    // reports anything for the reward.
    EXPECT_THAT(results, ElementsAre("no break", "no break"));
    EXPECT_THAT(banners, ElementsAre(false, true));
}

TEST_F(AdsTest, OnlyOneAdIsShownAtATime) {
    StartAds();
    Ads().ShowRewardedAd();
    // Asked for while another ad is up, the break is dropped and not queued: ten seconds later
    // there is still no word of it.
    Ads().ShowInterstitial();
    Wait(10);
    EXPECT_THAT(results, ElementsAre("reward"));
    Ads().ShowInterstitial();
    Wait(3.2);
    EXPECT_THAT(results, ElementsAre("reward", "break"));
}

TEST_F(AdsTest, TheBannerShowsOnceLoadedUntilItIsHidden) {
    StartAds();
    int clicks = 0;
    Ads().onClickedBannerAd.Add([&] { ++clicks; });
    // The banner is there without a call to ShowBanner, since loading it is enough.
    Tap("adBannerButton");
    EXPECT_EQ(clicks, 1);
    Ads().HideBanner();
    Wait(0.1);
    EXPECT_FALSE(IsActive("adBanner"));
}

}  // namespace
}  // namespace stickworks
