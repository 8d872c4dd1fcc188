#include "services/AnalyticsSdkManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace stickworks {
namespace {

constexpr const char* INTERVAL_KEY = "ad_interval";
constexpr float DEFAULT_INTERVAL = 60;

}  // namespace

void AnalyticsSdkManager::Init() {
    if (!analytics.HasSettings()) {
        Log::Error("[AnalyticsSdkManager] The settings of the analytics service are missing.");
        return;
    }
    Log::Info("[AnalyticsSdkManager] Trying to initialise the analytics service.");
    analytics.Start();
}

void AnalyticsSdkManager::SubscribeAdImpressions() {
    analytics.SubscribeAdImpressions(mediation);
}

float AnalyticsSdkManager::GetInterstitialInterval() const {
    const std::optional<float> interval = GetPositiveRemoteValue(INTERVAL_KEY);
    if (interval) Log::Info("Interval Get Success :{}", *interval);
    return interval.value_or(DEFAULT_INTERVAL);
}

std::optional<float> AnalyticsSdkManager::GetPositiveRemoteValue(const std::string& key) const {
    if (!analytics.IsRemoteConfigReady()) return std::nullopt;
    const std::string text = analytics.RemoteConfigValue(key);
    const char* end = text.data() + text.size();
    float value = 0;
    const bool whole = std::from_chars(text.data(), end, value).ptr == end;
    return whole && std::isfinite(value) && value > 0 ? std::optional(value) : std::nullopt;
}

void AnalyticsSdkManager::SendShowRewardSuccessEvent(const std::string& placement) {
    SendAdEvent(AdAction::Show, AdFormat::Rewarded, placement);
    analytics.StartTimer(placement);
}

void AnalyticsSdkManager::SendShowRewardFailEvent(const std::string& placement) {
    SendAdEvent(AdAction::FailedShow, AdFormat::Rewarded, placement);
}

void AnalyticsSdkManager::SendShowInterstitialNewAdsCompleteEvent(const std::string& placement) {
    SendAdEvent(AdAction::Show, AdFormat::Interstitial, placement);
}

void AnalyticsSdkManager::SendShowInterstitialNewAdsFailureEvent(const std::string& placement) {
    SendAdEvent(AdAction::FailedShow, AdFormat::Interstitial, placement);
}

void AnalyticsSdkManager::SendBannerEvent(AdAction action, const std::string& placement) {
    SendAdEvent(action, AdFormat::Banner, placement);
}

void AnalyticsSdkManager::SendAdEvent(AdAction action, AdFormat format, const std::string& placement) {
    analytics.SendAdEvent(action, format, adSdkName, placement);
}

void AnalyticsSdkManager::SendDesignEvents(const std::string& name, std::optional<int> sendInteger) {
    analytics.SendDesignEvent(name, sendInteger);
}

void AnalyticsSdkManager::PauceRewardTimer(const std::string& placement, bool paused) {
    if (!placement.empty()) analytics.SetTimerPaused(placement, paused);
}

}  // namespace stickworks
