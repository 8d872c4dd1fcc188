#pragma once

#include "ui/frame/AUISystemSubManager.h"
#include "ui/frame/IUseWindow.h"

namespace stickworks {

/// Shows the notice that comes before an ad break, with what the break will pay.
class AdBreakUIManager : public AUISystemSubManager, public IUseWindow {
public:
    void SetupEvent() override;
    void WindowForceActivate(bool isActive) override;
};

}  // namespace stickworks
