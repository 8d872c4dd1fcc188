/*
 * Runs separate timers for loading interstitials, ad breaks, the offline stamp and the offline
 * offer. An ad break goes from a countdown, which draws the reward, to the interstitial, and its
 * result decides whether the reward is paid. Rewarded advertisements leave their action as a
 * callback on the mediation singleton, which runs it on success. Money from ad breaks and offline
 * earnings goes out through PayMoney.
 */
#include "rules/ads/AdvertizementManager.h"

#include "engine/Engine.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "services/AdMediationManager.h"
#include "services/AnalyticsSdkManager.h"

namespace stickworks {
namespace {

constexpr float INTERSTITIAL_LOAD_PERIOD = 20;
constexpr float OFFLINE_OFFER_DELAY = 5;
constexpr float OFFLINE_STAMP_PERIOD = 60;
constexpr int BATTERIES_PER_AD_BREAK = 10;

/// In the order of RewardAdsType.
constexpr const char* PLACEMENT_NAMES[] = {
    "AddHuman_Button", "AddHuman_Balloon", "UnlockObject", "Boost",       "Upgrade",
    "OfflineEarning",  "Loop_Gem",         "Loop_Skin",    "OneMoreSpin",
};
// A type added without a name, or a name without a type, stops the build as long as OneMoreSpin
// stays last. A changed order is not noticed.
static_assert(std::size(PLACEMENT_NAMES) == static_cast<int>(RewardAdsType::OneMoreSpin) + 1);

/// Counts on, and starts over when the period is up.
bool HasElapsed(float& timeCount, float deltaTime, float period) {
    timeCount += deltaTime;
    if (timeCount < period) return false;
    // The surplus is dropped: with a period of 20, a count of 19.9 plus 0.3 starts again at 0, not
    // at 0.2.
    timeCount = 0;
    return true;
}

void ForgetPendingResults() {
    // Both callbacks reach into the present run, the interstitial's through this manager and the
    // reward's through its action, so neither may fire once that run is over.
    AdMediationManager::Instance().cbRewardAd = nullptr;
    AdMediationManager::Instance().cbInterstitialAd = nullptr;
}

void CheckBannerActivate() {
    if (Saved().removeAds) AdMediationManager::Instance().HideBanner();
}

int OfflineEarning(const OfflineEarningInfo& info, int humanLevelCount) {
    const double seconds = std::floor(std::min(info.offlineTotalTime, info.maxSeconds));
    // Whole seconds and humans are capped first. With 250.7 seconds, a cap of 30 on 40 humans and
    // a price of 2 per minute, this gives 30 * 250 * 2 / 60 = 250. The seconds are a double, so
    // the product is not cut to an int on the way.
    return SaturateToInt(std::min(humanLevelCount, info.maxHumanNumbers) * seconds * info.price / 60);
}

}  // namespace

AdvertizementManager::~AdvertizementManager() {
    ForgetPendingResults();
}

void AdvertizementManager::SetupEvent() {
    gameEvent->onPlayRewardAd.Add(this, &AdvertizementManager::OnPlayRewardAd);
    gameEvent->onChangeInstActive.Assign(this, &AdvertizementManager::SetInstActivate);
    gameEvent->onGetOfflineEarning.Add(this, &AdvertizementManager::GetOfflineEarning);
    gameEvent->onAreaUnlock.Add(this, &AdvertizementManager::SetInstetialJustBefore);
    gameEvent->onFiredRocketDespawned.Add(this, &AdvertizementManager::SetInstetialJustBefore);
    gameEvent->onBoughtPurchase.Add(&CheckBannerActivate);
    // From the loop's preparation on, a result would reach humans who have already been counted.
    gameEvent->onGameConnectiveResetPrepare.Add(&ForgetPendingResults);
    gameEvent->onGameConnectiveReset.Add(&ForgetPendingResults);
    // A banner may finish loading long after the setup, so the purchase is checked again whenever
    // one arrives.
    bannerLoaded = AdMediationManager::Instance().onLoadedBannerAd.Connect(&CheckBannerActivate);
}

void AdvertizementManager::OtherSetup() {
    instPeriod = AnalyticsSdkManager::Instance().GetInterstitialInterval();
    OfflineEarningInfo& offline = gameStat->offlineEarningInfo;
    // The offer is prepared only if the player was away for the minimum time; OnUpdate opens it
    // later.
    offline.displayable = offline.offlineTotalTime >= offline.minSeconds;
}

void AdvertizementManager::SetupAfterLoadSaveData() {
    CheckBannerActivate();
}

void AdvertizementManager::OnUpdate(float deltaTime) {
    if (HasElapsed(loadTimeCount, deltaTime, INTERSTITIAL_LOAD_PERIOD)) {
        AdMediationManager::Instance().LoadInterstitial();
        // The interval is read again with every load, so a value that changes during play takes
        // effect without a restart.
        instPeriod = AnalyticsSdkManager::Instance().GetInterstitialInterval();
    }
    CheckIsActiveOfflineEarningUI(deltaTime);
    if (HasElapsed(offlineStartTimeCount, deltaTime, OFFLINE_STAMP_PERIOD)) Singleton::Instance().RenewOfflineStamp();
    // While ad breaks are inactive their timer stands still; it is not reset.
    if (gameStat->adBreakInfo.isInstActive) CheckPlayerbleInterstitial(deltaTime);
}

void AdvertizementManager::OnPlayRewardAd(const std::function<void()>& action, RewardAdsType type) {
    gameEvent->onWorkerHoldEnd({});
    // The countdown ends even if no advertisement turns out to be ready. If the break is still
    // near, it is announced again with a new draw.
    EndCountdown();
    auto& ads = AdMediationManager::Instance();
    if (!ads.IsRewardedAdReady()) return;

    gameStat->rewardPlacement = PLACEMENT_NAMES[static_cast<int>(type)];
    // The placement is copied, because another request may have changed the one in gameStat by the
    // time the result arrives.
    ads.cbRewardAd = [&ads, action, placement = gameStat->rewardPlacement](bool succeeded) {
        ads.cbRewardAd = nullptr;
        if (!succeeded) return AnalyticsSdkManager::Instance().SendShowRewardFailEvent(placement);
        action();
        AnalyticsSdkManager::Instance().SendShowRewardSuccessEvent(placement);
    };
    // The callback must be in place before this call, so that even an immediate result finds it.
    ads.ShowRewardedAd();
    // A rewarded advertisement also puts the next ad break off by a full period.
    instTimeCount = 0;
    // This fires once the advertisement has been requested, without waiting for its result.
    gameEvent->onPlayRewardAdComplete();
}

void AdvertizementManager::CheckPlayerbleInterstitial(float deltaTime) {
    if (Saved().removeAds) return;
    if (HasElapsed(instTimeCount, deltaTime, instPeriod)) {
        EndCountdown();
        auto& ads = AdMediationManager::Instance();
        ads.cbInterstitialAd = std::bind_front(&AdvertizementManager::OnInterstitialResult, this);
        ads.ShowInterstitial();
    } else if (instPeriod - instTimeCount <= AD_BREAK_WARNING && !gameStat->adBreakInfo.isCountingDown) {
        // With a period of 60 the countdown starts at 58 seconds, since 60 - 58 is no more than
        // the warning of 2. The isCountingDown test keeps the reward from being drawn anew on
        // every frame.
        StartCountdown();
    }
}

void AdvertizementManager::StartCountdown() {
    AdBreakInfo& adBreak = gameStat->adBreakInfo;
    const bool paysMoney = Dice().Integer(0, 3) < 2;
    adBreak.isCountingDown = true;
    // PayAdBreak reads this same field, so the kind of reward announced is the kind paid.
    adBreak.currentRewardType = paysMoney ? AdBreakInfo::RewardType::Money : AdBreakInfo::RewardType::Human;
    adBreak.getInteger = paysMoney ? AdBreakMoney() : 0;
    gameEvent->onActivateAdBreakUI(true);
}

// Also when the break is only put off, so that it is announced again when it does come.
void AdvertizementManager::EndCountdown() {
    gameStat->adBreakInfo.isCountingDown = false;
    gameEvent->onActivateAdBreakUI(false);
}

void AdvertizementManager::OnInterstitialResult(bool shown) {
    AdMediationManager::Instance().cbInterstitialAd = nullptr;
    if (shown) {
        AnalyticsSdkManager::Instance().SendShowInterstitialNewAdsCompleteEvent("Interstitial_Loaded");
        PayAdBreak();
    } else {
        AnalyticsSdkManager::Instance().SendShowInterstitialNewAdsFailureEvent("Interstitial_LoadFailed");
    }
    gameEvent->onWorkerHoldEnd({});
    // The timer starts over whatever the result, so a failed break also waits a full period before
    // the next attempt.
    instTimeCount = 0;
}

void AdvertizementManager::PayAdBreak() {
    if (gameStat->adBreakInfo.currentRewardType == AdBreakInfo::RewardType::Money) return PayMoney(AdBreakMoney());
    gameEvent->onSpawnHuman(Resources().stickManTypes.front()->template_, HumanSpawn::RESTED, HumanSpawn::FALLS);
}

int AdvertizementManager::AdBreakMoney() const {
    // Fifty batteries sold make 500. The product is formed as a double, because 300 million sold
    // would already exceed a 32-bit int.
    return SaturateToInt(static_cast<double>(gameStat->batterySold) * BATTERIES_PER_AD_BREAK);
}

void AdvertizementManager::SetInstetialJustBefore() {
    // The timer only ever moves forward: with a period of 60, a count of 30 jumps to 58, so the
    // countdown comes next, while a count of 59 stays.
    instTimeCount = std::max(instTimeCount, instPeriod - AD_BREAK_WARNING);
}

void AdvertizementManager::SetInstActivate(bool isActive) {
    gameStat->adBreakInfo.isInstActive = isActive;
    if (!isActive) EndCountdown();
}

void AdvertizementManager::CheckIsActiveOfflineEarningUI(float deltaTime) {
    OfflineEarningInfo& offline = gameStat->offlineEarningInfo;
    // Once withdrawn, the offer does not return in this run, since only OtherSetup makes it
    // displayable.
    if (Saved().tutorialState != TutorialState::Finish) offline.displayable = false;
    if (!offline.displayable) {
        offlineEarningLoadTimeCount = 0;
    } else if (HasElapsed(offlineEarningLoadTimeCount, deltaTime, OFFLINE_OFFER_DELAY)) {
        // Cleared before the offer opens, so that it opens once and not every five seconds.
        offline.displayable = false;
        // The player may have left again without answering the last offer.
        const int unanswered = std::max(offline.getMoney, 0);
        // An answered offer leaves -1, which counts as 0 here. With 100 unanswered and 250 newly
        // earned the player is offered 350.
        offline.getMoney = SaturatingAdd(unanswered, OfflineEarning(offline, gameStat->GetAllHumanLevelCount()));
        gameEvent->onOpenOfflineEarningUI();
    }
}

void AdvertizementManager::GetOfflineEarning(OfflineEarningInfo::RewardType type) {
    // The amount is taken out and -1 left in its place, which the next offer reads as nothing
    // unanswered.
    const int earned = std::exchange(gameStat->offlineEarningInfo.getMoney, -1);
    const int multiplied = SaturateToInt(static_cast<double>(earned) * COLLECT_MULTIPLIER);
    switch (type) {
        case OfflineEarningInfo::RewardType::Close: return PayMoney(earned);
        case OfflineEarningInfo::RewardType::Collect:
            // The tripled amount, such as 750 for 250, travels inside the callback by value, since
            // getMoney no longer holds it. It is paid when the advertisement succeeds.
            return gameEvent->onPlayRewardAd([this, multiplied] { PayMoney(multiplied); },
                                             RewardAdsType::OfflineEarning);
    }
    throw std::invalid_argument("Undefined OfflineEarningGetType!");
}

void AdvertizementManager::PayMoney(int amount) {
    gameEvent->onVribrate(HapticsType::Light);
    gameEvent->onGetMoney(amount, {});
}

}  // namespace stickworks
