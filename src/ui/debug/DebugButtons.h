/*
 * Holds the widgets of the debug panel and no behaviour; DebugButtonsManager binds the buttons and
 * redraws the check image and the loop count.
 */
#pragma once

#include "engine/scene/Attachment.h"

namespace stickworks {

class Button;
class Text;

/// The developers' panel of shortcuts.
struct DebugButtons : Attachment {
    // The manager uses these pointers without a null test, so the layout must set them first.
    Button* debugMenuActivateButton = nullptr;
    SceneObject* debugMenusRoot = nullptr;
    Button* rocketBoostButton = nullptr;
    SceneObject* rocketBoostCheckImage = nullptr;
    Button* getMoneyButton = nullptr;
    Button* getScrewButton = nullptr;
    Button* getLoopDiamondButton = nullptr;
    Button* manualSaveButton = nullptr;
    Text* currentLoopCountText = nullptr;
    Button* loopCountAddButton = nullptr;
    Button* getMaxHumanButton = nullptr;
    Button* adsPriceOffStartButton = nullptr;
    Button* human3PriceOffStartButton = nullptr;
};

}  // namespace stickworks
