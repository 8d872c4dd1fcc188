#pragma once

#include <map>

#include "engine/core/Clock.h"
#include "platform/Analytics.h"
#include "platform/desktop/EventFile.h"

namespace stickworks {

/// Analytics that stay on the machine: events go to the event file, and the remote configuration is the optional
/// `remote-config.json`. An advertisement's event carries the timer that is named after its placement.
class LocalAnalytics final : public IAnalytics {
public:
    LocalAnalytics(Backstage& backstage, const EventFile& events) : backstage(backstage), events(events) {}

    bool HasSettings() const override { return !backstage.faults.analyticsSettingsMissing; }
    void Start() override;
    void SubscribeAdImpressions(IAdMediation& mediation) override;
    void SendAdEvent(AdAction action, AdFormat format, const std::string& sdkName,
                     const std::string& placement) override;
    void SendDesignEvent(const std::string& name, std::optional<int> value) override;
    void StartTimer(const std::string& name) override;
    void SetTimerPaused(const std::string& name, bool paused) override;
    bool IsRemoteConfigReady() const override { return remoteConfig.has_value(); }
    std::string RemoteConfigValue(const std::string& key) const override;

private:
    struct Timer {
        double banked = 0;
        std::optional<DateStamp> runningSince;

        double Seconds() const;
    };

    void ReadRemoteConfig();
    void Record(const std::string& type, const nlohmann::ordered_json& fields) const;

    Backstage& backstage;
    const EventFile& events;
    bool started = false;
    std::optional<std::map<std::string, std::string>> remoteConfig;
    std::map<std::string, Timer> timers;
    std::vector<Connection> impressions;
};

}  // namespace stickworks
