#pragma once

#include <optional>
#include <string>

#include "platform/AdMediation.h"

namespace stickworks {

enum class AdAction { Clicked, Show, FailedShow };

/// The service that collects what players do, and hands out values that can be changed without a new release.
class IAnalytics {
public:
    /// False when the game was shipped without the service's settings; it cannot be started then.
    virtual bool HasSettings() const = 0;
    /// Comes before any event.
    virtual void Start() = 0;
    /// From now on it records what each advertisement earns.
    virtual void SubscribeAdImpressions(IAdMediation& mediation) = 0;

    virtual void SendAdEvent(AdAction action, AdFormat format, const std::string& sdkName,
                             const std::string& placement) = 0;
    virtual void SendDesignEvent(const std::string& name, std::optional<int> value) = 0;

    /// Starts a named timer from 0.
    virtual void StartTimer(const std::string& name) = 0;
    /// Does nothing for a timer that was never started.
    virtual void SetTimerPaused(const std::string& name, bool paused) = 0;

    /// False until the configuration has arrived, some time after the start.
    virtual bool IsRemoteConfigReady() const = 0;
    /// Empty for a key that it does not hold.
    virtual std::string RemoteConfigValue(const std::string& key) const = 0;

protected:
    ~IAnalytics() = default;
};

}  // namespace stickworks
