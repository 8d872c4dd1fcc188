#pragma once

#include <optional>
#include <string>

#include "engine/core/SoleInstance.h"
#include "platform/Analytics.h"

namespace stickworks {

/// Hands the game's measurements to the analytics service, runs its timers and reads its remote configuration. Which
/// events are sent, and when, is decided elsewhere. The application owns it.
class AnalyticsSdkManager : public SoleInstance<AnalyticsSdkManager> {
public:
    AnalyticsSdkManager(IAnalytics& analytics, IAdMediation& mediation) : analytics(analytics), mediation(mediation) {}

    void Init();
    void SubscribeAdImpressions();

    /// Seconds between interstitials.
    float GetInterstitialInterval() const;
    /// Nothing unless the remote configuration has arrived and holds a positive number under the key.
    std::optional<float> GetPositiveRemoteValue(const std::string& key) const;

    /// Also starts the placement's timer.
    void SendShowRewardSuccessEvent(const std::string& placement);
    void SendShowRewardFailEvent(const std::string& placement);
    void SendShowInterstitialNewAdsCompleteEvent(const std::string& placement);
    void SendShowInterstitialNewAdsFailureEvent(const std::string& placement);
    void SendBannerEvent(AdAction action, const std::string& placement);
    void SendDesignEvents(const std::string& name, std::optional<int> sendInteger = std::nullopt);

    /// Does nothing for an empty placement.
    void PauceRewardTimer(const std::string& placement, bool paused);

private:
    void SendAdEvent(AdAction action, AdFormat format, const std::string& placement);

    IAnalytics& analytics;
    IAdMediation& mediation;
    const std::string adSdkName = mediation.Name();
};

}  // namespace stickworks
