#pragma once

#include <string>
#include <vector>

namespace stickworks {

/// What a player should never see on the screen as it is drawn now, one short text each that names the objects: a
/// text that is cut or runs over its box or off the screen, a text over another text or an icon or under a picture,
/// a button under another, two windows at once, and a button of the HUD over a machine's plot or a price.
std::vector<std::string> ScreenProblems();

}  // namespace stickworks
