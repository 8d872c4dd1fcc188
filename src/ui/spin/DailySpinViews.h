#pragma once

#include "ui/frame/AButton.h"

namespace stickworks {

class CanvasGroup;
class Image;
class Text;

/// The HUD button that opens the daily spin.
class DailySpinButton : public AButton {
public:
    Text* text = nullptr;
    /// Says that today's spin is waiting.
    SceneObject* exclamationMark = nullptr;

protected:
    void SetOtherGraphic(bool isActive) override;
};

/// What lies over the spin scene while it waits for the tap and while the figures fall. It takes no touch but its
/// button's, so that the first tap reaches the game.
struct DailySpinUI : Attachment {
    Button* closeButton = nullptr;
    /// The hint to tap.
    SceneObject* spinTutorial = nullptr;
};

/// The window that shows what the cup caught.
struct DropRewardUI : Attachment {
    Button* closeButton = nullptr;
    Button* adButton = nullptr;
    Button* getButton = nullptr;
    Text* amountText = nullptr;
    Image* icon = nullptr;
};

}  // namespace stickworks
