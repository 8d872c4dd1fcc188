#pragma once

#include <string>

namespace stickworks {

/// The mediation service's ids of the game's three advertisement slots. An empty id turns that format off.
struct AdUnits {
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
};

/// The game's account with the mediation service. An empty key turns all advertisements off.
struct AdUtils {
    AdUnits androidUnits;
    std::string sdkKey;
};

}  // namespace stickworks
