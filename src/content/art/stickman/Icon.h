#pragma once

#include <string>

#include "content/art/stickman/Looks.h"

namespace stickworks {

/// The SVG of a level's icon: the stick-man in his colour, with his traits, outlined in ink.
std::string StickManIcon(const Look& look);
/// His shadow with a question mark, for a level that the player has not reached.
std::string UnknownStickManIcon();

}  // namespace stickworks
