#pragma once

#include <string>

#include "platform/AdMediation.h"

namespace stickworks {

struct AdRevenue {
    /// The mediation service that reported it.
    std::string source;
    std::string currency;
    AdInfo ad;
};

/// The service that tells which campaign brought a player, and what that player went on to do. Its calls may throw.
class IAttribution {
public:
    /// The token is the service's own name for the event.
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

protected:
    ~IAttribution() = default;
};

}  // namespace stickworks
