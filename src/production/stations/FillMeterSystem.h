#pragma once

#include "game/components/StationComponents.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Fills the stations' meters, one segment after another, and announces each segment that is completed.
class FillMeterSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    static void FillMeterSetup(FillMeterComponent& fillMeterComponent, int initFillAmount);
    /// One charge completes one segment at most. A full meter only announces again that it is full.
    void MeterCharge(FillMeterComponent& meter, float chargeAmount);
    void MeterFill(FillMeterComponent& meter);
};

}  // namespace stickworks
