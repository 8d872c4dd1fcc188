#pragma once

#include "ui/frame/AButton.h"

namespace stickworks {

/// A button that shows or hides a window by itself, with no manager between them.
class OpenCloseButton : public AButton {
public:
    Transform* targetWindowParent = nullptr;

    /// For the layout: from now on a click shows the window, or hides it.
    void BindWindow(Transform& window, bool opens) {
        targetWindowParent = &window;
        button->onClick.Add([this, opens] { WindowActivate(opens); });
    }

    void WindowActivate(bool isActive) { targetWindowParent->Object().SetActive(isActive); }
};

}  // namespace stickworks
