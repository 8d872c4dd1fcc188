#pragma once

#include <cstdint>
#include <optional>

namespace stickworks {

/// The ways in which a real device or service lets a game down, for tests to switch on at any moment. A service that
/// is down never answers; one that fails answers with an error.
struct Faults {
    bool adsDown = false;
    bool interstitialsDown = false;
    bool adLoadFails = false;
    bool adDisplayFails = false;
    bool analyticsSettingsMissing = false;
    bool remoteConfigDown = false;
    bool attributionFails = false;
    bool consentDown = false;
    bool consentUpdateFails = false;
    bool consentFormFails = false;
    bool notificationsDenied = false;
    bool reviewFails = false;
    /// Reported in place of the true figures.
    std::optional<std::int64_t> freeBytes;
    std::optional<int> apiLevel;
};

}  // namespace stickworks
