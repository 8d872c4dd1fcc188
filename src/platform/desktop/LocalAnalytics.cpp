/*
 * Turns analytics calls into JSON records for the event file; all of them pass through Record,
 * which drops them until Start has been called. Start also has the remote configuration read a
 * little later. Timers do not depend on Start: they are kept by name, and SendAdEvent looks one up
 * by its placement. Impressions are recorded from the mediation's revenue events, once
 * SubscribeAdImpressions has connected them.
 */
#include "platform/desktop/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace stickworks {

// The library writes an enum value that has no pair here as the first pair's text, so a new format
// without an entry would be recorded as "interstitial".
NLOHMANN_JSON_SERIALIZE_ENUM(AdAction, {{AdAction::Clicked, "clicked"},
                                        {AdAction::Show, "show"},
                                        {AdAction::FailedShow, "failedShow"}})
NLOHMANN_JSON_SERIALIZE_ENUM(AdFormat, {{AdFormat::Interstitial, "interstitial"},
                                        {AdFormat::Rewarded, "rewardedVideo"},
                                        {AdFormat::Banner, "banner"}})

void LocalAnalytics::Start() {
    started = true;
    if (!backstage.faults.remoteConfigDown) backstage.Later([this] { ReadRemoteConfig(); });
}

void LocalAnalytics::ReadRemoteConfig() {
    constexpr const char* FILE_NAME = "remote-config.json";
    // Filled before the file is looked at, so the configuration counts as ready even when the file
    // is absent or malformed. An absent file reads as an empty object and gives no warning.
    remoteConfig.emplace();
    const auto json = nlohmann::json::parse(ReadFile(backstage.dataFolder / FILE_NAME).value_or("{}"), nullptr, false);
    if (!json.is_object()) {
        Log::Warning("[LocalAnalytics] {} is not a JSON object and is ignored.", FILE_NAME);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            remoteConfig->emplace(key, value);
        } else {
            Log::Warning("[LocalAnalytics] \"{}\" in {} is not a string and is ignored.", key, FILE_NAME);
        }
    }
}

std::string LocalAnalytics::RemoteConfigValue(const std::string& key) const {
    // An absent key and a configuration that has not been read yet look the same to the caller.
    return remoteConfig && remoteConfig->contains(key) ? remoteConfig->at(key) : "";
}

void LocalAnalytics::SubscribeAdImpressions(IAdMediation& mediation) {
    impressions.clear();
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        impressions.push_back(mediation.Events(format).onRevenuePaid.Connect([this, format](const AdInfo& ad) {
            Record("impression", {{"format", format}, {"adUnitId", ad.adUnitId}, {"revenue", ad.revenue}});
        }));
    }
}

void LocalAnalytics::SendAdEvent(AdAction action, AdFormat format, const std::string& sdkName,
                                 const std::string& placement) {
    nlohmann::ordered_json fields{{"action", action}, {"format", format}, {"sdk", sdkName}, {"placement", placement}};
    // Reading the timer neither stops nor resets it.
    if (timers.contains(placement)) fields["timer"] = SaturateToInt(timers.at(placement).Seconds());
    Record("ad", fields);
}

void LocalAnalytics::SendDesignEvent(const std::string& name, std::optional<int> value) {
    nlohmann::ordered_json fields{{"name", name}};
    if (value) fields["value"] = *value;
    Record("design", fields);
}

void LocalAnalytics::Record(const std::string& type, const nlohmann::ordered_json& fields) const {
    if (started) events.Record(type, fields);
}

void LocalAnalytics::StartTimer(const std::string& name) {
    timers[name] = {.runningSince = Engine::Current().clock.Now()};
}

void LocalAnalytics::SetTimerPaused(const std::string& name, bool paused) {
    if (!timers.contains(name)) return;
    Timer& timer = timers[name];
    // Seconds() is taken before the old timer is replaced. Paused after 10 s, a timer has 10
    // banked and no start; resumed, it counts from that moment, and 3 s later it gives 13. Pausing
    // or resuming twice loses nothing.
    timer = {.banked = timer.Seconds()};
    if (!paused) timer.runningSince = Engine::Current().clock.Now();
}

double LocalAnalytics::Timer::Seconds() const {
    return banked + (runningSince ? Engine::Current().clock.SecondsSince(*runningSince) : 0);
}

}  // namespace stickworks
