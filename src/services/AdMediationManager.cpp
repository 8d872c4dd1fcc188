#include "services/AdMediationManager.h"

#include "engine/core/Log.h"

namespace stickworks {
namespace {

// By value: a callback may clear or replace the field that it came from.
void Report(std::function<void(bool)> callback, bool succeeded) {
    if (callback) callback(succeeded);
}

}  // namespace

void AdMediationManager::Init(const std::string& sdkKey, const AdUnits& units, bool automaticShowBanner) {
    if (initialized || sdkKey.empty()) return;
    adUnits = units;
    Hook(mediation.onInitialized, [this, automaticShowBanner] {
        SetupInterstitial();
        SetupRewardedAd();
        SetupBanner();
        if (automaticShowBanner) ShowBanner();
    });
    mediation.Start(sdkKey);
    initialized = true;
}

void AdMediationManager::SetupInterstitial() {
    AdEvents& events = mediation.Events(AdFormat::Interstitial);
    Hook(events.onLoadFailed, [this] {
        LoadInterstitial();
        isInterstitialAdSucceeded = false;
    });
    Hook(events.onDisplayed, [this] { isInterstitialAdSucceeded = true; });
    Hook(events.onDisplayFailed, [this](const std::string& code) {
        Log::Info("Interstitial failed to display with error code: {}", code);
        LoadInterstitial();
        isInterstitialAdSucceeded = false;
    });
    Hook(events.onHidden, [this] {
        Log::Info("Interstitial dismissed");
        LoadInterstitial();
        Report(cbInterstitialAd, isInterstitialAdSucceeded);
    });
    Hook(events.onRevenuePaid, [this](const AdInfo& adInfo) { TrackAdRevenue(adInfo); });
    LoadInterstitial();
}

void AdMediationManager::LoadInterstitial() {
    if (CanUse(adUnits.interstitialAdUnitId) && !mediation.IsReady(AdFormat::Interstitial)) {
        mediation.Load(AdFormat::Interstitial, adUnits.interstitialAdUnitId);
    }
}

void AdMediationManager::ShowInterstitial() {
    if (CanUse(adUnits.interstitialAdUnitId) && mediation.IsReady(AdFormat::Interstitial)) {
        mediation.Show(AdFormat::Interstitial);
    } else {
        Report(cbInterstitialAd, false);
        LoadInterstitial();
    }
}

void AdMediationManager::SetupRewardedAd() {
    AdEvents& events = mediation.Events(AdFormat::Rewarded);
    Hook(events.onLoaded, [this] {
        Log::Info("Rewarded ad loaded");
        onRewardAdPrepared();
    });
    Hook(events.onLoadFailed, [this](const std::string& code) {
        isRewardAdSucceeded = false;
        Log::Info("Rewarded ad failed to load with error code: {}", code);
    });
    Hook(events.onDisplayFailed, [this](const std::string& code) {
        Log::Info("Rewarded ad failed to display with error code: {}", code);
        isRewardAdSucceeded = false;
        LoadRewardedAd();
    });
    Hook(events.onDisplayed, [this] {
        isRewardAdSucceeded = true;
        Log::Info("Rewarded ad displayed");
    });
    Hook(events.onClicked, [] { Log::Info("Rewarded ad clicked"); });
    Hook(events.onHidden, [this] {
        Log::Info("Rewarded ad dismissed");
        LoadRewardedAd();
    });
    Hook(events.onRewardReceived, [this] {
        Log::Info("isRewardAdSucceded = {}", isRewardAdSucceeded);
        Report(cbRewardAd, isRewardAdSucceeded);
        Log::Info("Rewarded ad received reward");
    });
    Hook(events.onRevenuePaid, [this](const AdInfo& adInfo) {
        Log::Info("Rewarded ad revenue paid");
        TrackAdRevenue(adInfo);
    });
    LoadRewardedAd();
}

void AdMediationManager::LoadRewardedAd() {
    if (CanUse(adUnits.rewardedAdUnitId)) mediation.Load(AdFormat::Rewarded, adUnits.rewardedAdUnitId);
}

bool AdMediationManager::IsRewardedAdReady() const {
    return CanUse(adUnits.rewardedAdUnitId) && mediation.IsReady(AdFormat::Rewarded);
}

void AdMediationManager::ShowRewardedAd() {
    if (CanUse(adUnits.rewardedAdUnitId)) {
        LoadRewardedAd();
        mediation.Show(AdFormat::Rewarded);
    } else {
        Report(cbRewardAd, false);
    }
}

void AdMediationManager::SetupBanner() {
    AdEvents& events = mediation.Events(AdFormat::Banner);
    Hook(events.onLoaded, [this] {
        ShowBanner();
        Log::Info("Banner ad loaded");
        onLoadedBannerAd(true);
    });
    Hook(events.onLoadFailed, [this](const std::string& code) {
        Log::Info("Banner ad failed to load with error code: {}", code);
        onLoadedBannerAd(false);
    });
    Hook(events.onClicked, [this] {
        Log::Info("Banner ad clicked");
        onClickedBannerAd();
    });
    Hook(events.onRevenuePaid, [this](const AdInfo& adInfo) {
        Log::Info("Banner ad revenue paid");
        TrackAdRevenue(adInfo);
    });
    if (CanUse(adUnits.bannerAdUnitId)) {
        mediation.Load(AdFormat::Banner, adUnits.bannerAdUnitId);
    } else {
        onLoadedBannerAd(false);
    }
}

void AdMediationManager::ShowBanner() {
    if (CanUse(adUnits.bannerAdUnitId)) {
        mediation.Show(AdFormat::Banner);
    } else {
        onLoadedBannerAd(false);
    }
}

void AdMediationManager::HideBanner() {
    if (CanUse(adUnits.bannerAdUnitId)) mediation.HideBanner();
}

void AdMediationManager::TrackAdRevenue(const AdInfo& adInfo) {
    try {
        attribution.TrackAdRevenue({.source = mediation.Name(), .currency = "USD", .ad = adInfo});
    } catch (const std::exception& fault) {
        Log::Warning("[AdMediationManager] The revenue could not be tracked: {}", fault.what());
    }
}

}  // namespace stickworks
