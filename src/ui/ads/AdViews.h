#pragma once

#include "engine/scene/Attachment.h"

namespace stickworks {

class Button;
class Image;
class Text;

/// The window that greets a player who has been away.
struct OfflineEarningUI : Attachment {
    Text* moneyText = nullptr;
    Button* closeButton = nullptr;
    Button* collectButton = nullptr;
};

/// The notice of an ad break. One of its two roots shows the reward.
struct AdBreakUI : Attachment {
    SceneObject* humanRoot = nullptr;
    Image* humanImage = nullptr;
    SceneObject* moneyRoot = nullptr;
    Text* moneyText = nullptr;
};

}  // namespace stickworks
