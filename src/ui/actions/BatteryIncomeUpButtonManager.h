#pragma once

#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

/// Runs the button that raises what a battery pays.
class BatteryIncomeUpButtonManager : public AButtonSubManager {
public:
    void SetupEvent() override;
    void OtherSetup() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;

private:
    void RenewPrice();
    void OnBatteryIncomeUpgrade();
};

}  // namespace stickworks
