#pragma once

namespace stickworks {

/// A manager whose window the hub closes when the player's hands are taken off the game.
class IUseWindow {
public:
    virtual ~IUseWindow() = default;

    /// Opens or closes the window without a press.
    virtual void WindowForceActivate(bool isActive) = 0;
};

}  // namespace stickworks
