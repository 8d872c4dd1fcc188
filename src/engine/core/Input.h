#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the left mouse button. It never begins and ends in one frame.
struct Touch {
    /// The same from its first frame to its last.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left of the screen.
    Vector2 position;
};

enum class EditKey { Backspace, Enter };

/// What the player did since the last frame.
struct InputFrame {
    /// Oldest first.
    std::vector<Touch> touches;
    /// Notches of the mouse wheel, positive away from the player, and where the pointer was.
    float wheel = 0;
    Vector2 wheelPosition;
    /// UTF-8.
    std::string typedText;
    std::vector<EditKey> editKeys;
};

}  // namespace stickworks
