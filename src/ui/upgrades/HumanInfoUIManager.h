#pragma once

#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/IUseWindow.h"

namespace stickworks {

/// Runs the level chart and its HUD button. The chart shows every merge up to the level limit, and one more whose
/// result is still a secret.
class HumanInfoUIManager : public AButtonSubManager, public IUseWindow {
public:
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;
    void WindowForceActivate(bool isActive) override;

private:
    void RenewCells();
};

}  // namespace stickworks
