#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The money and the income at the top, and the screws and diamonds at the upper right.
void BuildCounters(const Hud& hud);

/// A pill, for the caller to place, that the game keeps at the number of loop diamonds. It jumps at a gain.
/// Children: "icon" (Image), and the text (Text) under the name that is given.
Node DiamondPill(const Hud& hud, Node parent, const std::string& textName);
inline constexpr Vector2 COUNTER_SIZE{236, 72};

}  // namespace stickworks::screens
