#pragma once

#include <string>

#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Grants the shop's bundles, and keeps the time-limited price-offs in the save: it starts one on request, ends one on
/// request, and ends those whose time has run out, at the start and once a second. It is the first system of a run, so
/// that an offer which ran out while the game was closed has ended before anything shows it.
class PurchasingManageSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

    /// Gives every item of the bundle in its order, then announces the purchase. An unknown key grants nothing.
    void ApplyPurchase(const std::string& productKey);

private:
    /// A running offer keeps its start, rate and length.
    void StartPriceOff(const std::string& priceOffTag, float priceOffRate, int endTime);
    /// Ends it without announcing an end.
    void OnForceFinishPriceOff(const std::string& priceOffTag);
    void CheckPriceOffEnd();

    float timeCounter = 0;
};

}  // namespace stickworks
