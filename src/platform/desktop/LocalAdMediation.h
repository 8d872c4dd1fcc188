#pragma once

#include <map>

#include "platform/AdMediation.h"
#include "platform/desktop/Backstage.h"

namespace stickworks {

class SceneObject;

/// An ad service with one advertiser, the game itself, and no revenue. A full-screen advertisement is a card that
/// closes by itself, or early at the player's wish; the game is paused under it.
class LocalAdMediation final : public IAdMediation {
public:
    static constexpr float INTERSTITIAL_SECONDS = 3;
    static constexpr float REWARDED_SECONDS = 5;

    explicit LocalAdMediation(Backstage& backstage) : backstage(backstage) {}

    AdEvents& Events(AdFormat format) override { return slots[format].events; }
    std::string Name() const override { return "local"; }
    void Start(const std::string& sdkKey) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    void HideBanner() override;

private:
    struct Slot {
        enum class State { Empty, Loading, Ready };

        AdEvents events;
        State state = State::Empty;
        std::string adUnitId;
    };

    void ShowCard(AdFormat format);
    Routine PlayCard(AdFormat format);
    void RenewBanner();
    void ReportDisplayed(const Slot& slot) const;

    Backstage& backstage;
    std::map<AdFormat, Slot> slots;
    bool cardIsUp = false;
    bool bannerWanted = false;
    SceneObject* banner = nullptr;
};

}  // namespace stickworks
