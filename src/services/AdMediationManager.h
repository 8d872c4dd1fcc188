#pragma once

#include <functional>
#include <vector>

#include "engine/core/SoleInstance.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "services/AdUtils.h"

namespace stickworks {

/// The game's one contact with the ad mediation service: keeps an advertisement of each format loaded, shows it on
/// request and reports how it went. When to show what is decided elsewhere. Before Init, and for a format without a
/// unit id, every request fails quietly.
///
/// The application owns it, so it outlives every run: a run clears the callbacks that it has set, and listens to
/// onRewardAdPrepared through a Connection.
class AdMediationManager : public SoleInstance<AdMediationManager> {
public:
    AdMediationManager(IAdMediation& mediation, IAttribution& attribution)
        : mediation(mediation), attribution(attribution) {}

    /// Set by the caller before each show. Told whether the interstitial was displayed.
    std::function<void(bool)> cbInterstitialAd;
    /// Set by the caller before each show. Not called for an advertisement that is closed early or fails to display.
    std::function<void(bool)> cbRewardAd;
    /// A rewarded advertisement has finished loading.
    Event<> onRewardAdPrepared;
    Event<bool> onLoadedBannerAd;
    Event<> onClickedBannerAd;

    /// Does nothing once the service has been started.
    void Init(const std::string& sdkKey, const AdUnits& units, bool automaticShowBanner);

    void LoadInterstitial();
    void ShowInterstitial();

    void LoadRewardedAd();
    bool IsRewardedAdReady() const;
    void ShowRewardedAd();

    void ShowBanner();
    void HideBanner();

private:
    void SetupInterstitial();
    void SetupRewardedAd();
    void SetupBanner();
    void TrackAdRevenue(const AdInfo& adInfo);
    bool CanUse(const std::string& adUnitId) const { return initialized && !adUnitId.empty(); }
    void Hook(auto& event, auto handler) { hooks.push_back(event.Connect(std::move(handler))); }

    IAdMediation& mediation;
    IAttribution& attribution;
    std::vector<Connection> hooks;
    AdUnits adUnits;
    bool initialized = false;
    bool isInterstitialAdSucceeded = false;
    bool isRewardAdSucceeded = false;
};

}  // namespace stickworks
