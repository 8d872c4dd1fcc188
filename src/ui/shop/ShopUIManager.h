#pragma once

#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/IUseWindow.h"

namespace stickworks {

struct ShopUI;

/// Opens and closes the shop window from the HUD's shop button, keeps interstitials away while it is open, and puts a
/// badge on the button while the shop has something new or affordable. The button shows once the shop is unlocked: at
/// the first launch, or from the start of any later loop.
class ShopUIManager : public AButtonSubManager, public IUseWindow {
public:
    void SetupEvent() override;
    void OtherSetup() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;
    /// Closes the window, whatever is asked.
    void WindowForceActivate(bool isActive) override;

private:
    ShopUI& View() const;
    void OpenShopWindow();
    void OnCloseShopWindow();
    void ExclamationIconSetInteractive();
    bool IsUpgradeAffordable() const;
    /// A locked skin that is sold for diamonds, and that they cover.
    bool IsSkinAffordable() const;
};

}  // namespace stickworks
