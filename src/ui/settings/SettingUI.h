#pragma once

#include "engine/scene/Attachment.h"

namespace stickworks {

class Button;
class Dropdown;
class OpenCloseButton;

/// The settings window. A switch is on while its check mark is shown.
struct SettingUI : Attachment {
    OpenCloseButton* settingCloseButton = nullptr;
    Button* audioButton = nullptr;
    SceneObject* audioCheckMark = nullptr;
    Button* vibrationButton = nullptr;
    SceneObject* vibrationCheckMark = nullptr;
    Dropdown* languageDropdown = nullptr;
};

}  // namespace stickworks
