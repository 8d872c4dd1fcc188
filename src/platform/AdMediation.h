#pragma once

#include <string>

#include "engine/core/Event.h"

namespace stickworks {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// One showing of an advertisement.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

/// What happens to the advertisements of one format. A failure carries the name of its error code.
struct AdEvents {
    Event<> onLoaded;
    Event<const std::string&> onLoadFailed;
    Event<> onDisplayed;
    Event<const std::string&> onDisplayFailed;
    Event<> onClicked;
    /// Before onHidden, for a rewarded advertisement that was watched to its end.
    Event<> onRewardReceived;
    Event<> onHidden;
    Event<const AdInfo&> onRevenuePaid;
};

/// The service that finds and shows advertisements. It answers through its events, on a later frame.
class IAdMediation {
public:
    Event<> onInitialized;
    virtual AdEvents& Events(AdFormat format) = 0;

    /// What other services call this one.
    virtual std::string Name() const = 0;
    /// Comes before any request, and is answered by onInitialized.
    virtual void Start(const std::string& sdkKey) = 0;
    /// Fetches an advertisement. A banner is made at the bottom centre of the screen, hidden.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    /// Loaded, and not yet used up.
    virtual bool IsReady(AdFormat format) const = 0;
    /// Shows the loaded one. All but a banner cover the game and pause it.
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;

protected:
    ~IAdMediation() = default;
};

}  // namespace stickworks
