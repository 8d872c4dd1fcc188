#pragma once

#include "ui/frame/AButton.h"

namespace stickworks {

class Text;

/// The HUD button that opens the planet map.
class MapButton : public AButton {
public:
    Text* text = nullptr;
    /// Says that a planet's diamonds are waiting.
    SceneObject* exclamationIconParent = nullptr;

protected:
    void SetOtherGraphic(bool isActive) override;
};

/// What lies over the map while it is open.
struct ReturnGameUI : Attachment {
    Button* returnButton = nullptr;
    /// Where flying diamonds end.
    Transform* iconTransform = nullptr;
};

/// The window that gives a planet's diamonds: as they are, or twice as many for an ad.
struct LoopRewardUI : Attachment {
    Button* closeButton = nullptr;
    Button* adButton = nullptr;
    Text* amountText = nullptr;
};

}  // namespace stickworks
