#pragma once

#include "engine/core/Math.h"

namespace stickworks {

/// The part of a window that the game's screen takes, in whole pixels: all of it from 9:21 to 3:4, and otherwise the
/// middle, with bars beside it.
inline Vector2 FitScreen(const Vector2& window) {
    const Vector2 largest{window.y * 3 / 4, window.x * 21 / 9};
    return glm::max(glm::floor(glm::min(window, largest)), Vector2(1));
}

}  // namespace stickworks
