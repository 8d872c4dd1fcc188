/*
 * Answers an ad service's calls on the machine itself: calls change the state of one slot per
 * format, and outcomes reach the game later, through that slot's events, by way of `backstage`. A
 * full-screen advertisement goes from Load through ShowCard to the PlayCard routine, and each
 * display needs a new load. A banner's slot stays ready while it is shown, and RenewBanner brings
 * the screen in line with `bannerWanted`.
 */
#include "platform/desktop/LocalAdMediation.h"

#include "platform/desktop/overlay/AdBanner.h"
#include "platform/desktop/overlay/AdCard.h"
#include "platform/desktop/overlay/Overlay.h"

namespace stickworks {

void LocalAdMediation::Start(const std::string& /*sdkKey*/) {
    if (!backstage.faults.adsDown) backstage.Later([this] { onInitialized(); });
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    Slot& slot = slots[format];
    const bool isDown =
        backstage.faults.adsDown || (format == AdFormat::Interstitial && backstage.faults.interstitialsDown);
    if (isDown || slot.state != Slot::State::Empty) return;
    slot.state = Slot::State::Loading;
    slot.adUnitId = adUnitId;
    // A std::map never moves its elements, so the reference to `slot` still holds when this runs.
    backstage.Later([this, &slot] {
        const bool fails = backstage.faults.adLoadFails;
        // The state changes before the event goes out: a handler that calls Load again after a
        // failure must find Empty, or its call would be ignored.
        slot.state = fails ? Slot::State::Empty : Slot::State::Ready;
        fails ? slot.events.onLoadFailed("NoFill") : slot.events.onLoaded();
    });
}

bool LocalAdMediation::IsReady(AdFormat format) const {
    return slots.contains(format) && slots.at(format).state == Slot::State::Ready;
}

void LocalAdMediation::Show(AdFormat format) {
    if (format != AdFormat::Banner) return ShowCard(format);
    bannerWanted = true;
    backstage.Later([this] { RenewBanner(); });
}

void LocalAdMediation::HideBanner() {
    bannerWanted = false;
    backstage.Later([this] { RenewBanner(); });
}

void LocalAdMediation::RenewBanner() {
    const bool shown = bannerWanted && IsReady(AdFormat::Banner);
    if (shown && !banner) {
        const Slot& slot = slots[AdFormat::Banner];
        banner = &OpenAdBanner([this, &slot] { backstage.Later([&slot] { slot.events.onClicked(); }); });
        ReportDisplayed(slot);
    } else if (!shown && banner) {
        std::exchange(banner, nullptr)->Destroy();
    }
}

void LocalAdMediation::ShowCard(AdFormat format) {
    const char* error = nullptr;
    if (backstage.faults.adDisplayFails) error = "DisplayFailed";
    if (cardIsUp) error = "AlreadyShowing";
    Slot& slot = slots[format];
    // A ready slot is used up even if the display is then refused. The last error set wins, so an
    // unready slot reports NotReady even while a card is up.
    if (IsReady(format)) {
        slot.state = Slot::State::Empty;
    } else {
        error = "NotReady";
    }

    if (error) return backstage.Later([&slot, error] { slot.events.onDisplayFailed(error); });
    cardIsUp = true;
    backstage.Start(PlayCard(format));
}

Routine LocalAdMediation::PlayCard(AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    const Slot& slot = slots[format];
    const AdCard& card = AdCard::Open(rewarded, rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS);
    ReportDisplayed(slot);

    co_await Overlay::SetGamePaused(true);
    while (!card.HasRunOut() && !card.IsClosed()) co_await NextStep{};
    // A rewarded card closed after 3 of its 5 seconds has not run out and earns nothing. This is
    // read while the card still exists.
    const bool earned = rewarded && card.HasRunOut();
    co_await Overlay::SetGamePaused(false);

    card.Object().SetActive(false);
    card.Object().Destroy();
    // Cleared before the events, so that a handler of onHidden can show the next card.
    cardIsUp = false;
    if (earned) slot.events.onRewardReceived();
    slot.events.onHidden();
}

void LocalAdMediation::ReportDisplayed(const Slot& slot) const {
    slot.events.onDisplayed();
    slot.events.onRevenuePaid({.networkName = "house", .adUnitId = slot.adUnitId});
}

}  // namespace stickworks
