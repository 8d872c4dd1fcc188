#pragma once

#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/IUseWindow.h"

namespace stickworks {

/// The window that asks whether to leave for the next planet. Each of its buttons closes it.
struct NextPlanetUI : Attachment {
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    Button* closeButton = nullptr;
};

/// Opens that window when the UFO's button is pushed, and passes a yes on.
class NextPlanetUIManager : public AButtonSubManager, public IUseWindow {
public:
    void SetupEvent() override;
    void SetupButtonListeners() override;
    void WindowForceActivate(bool isActive) override;
};

}  // namespace stickworks
