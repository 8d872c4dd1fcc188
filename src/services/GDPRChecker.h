#pragma once

#include <functional>

namespace stickworks {

/// The way into the consent flow.
class GDPRChecker {
public:
    /// The template that carries a GDPRDialogManager.
    static constexpr const char* DIALOG_TEMPLATE = "GDPRDialog";

    /// Puts the dialog object into the main scene. The callback comes when the game may start, and may come again.
    static void Init(std::function<void()> onCompleteGDPRCheck);
};

}  // namespace stickworks
