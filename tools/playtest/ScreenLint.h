#pragma once

#include <string>
#include <vector>

namespace stickworks {

/// What a player should never see on the screen as it is drawn now, one short text each that names the objects: a
/// text that is cut or runs over its box or off the screen, a text over another text or an icon or under a picture,
/// a button under another, two windows at once, a button of the HUD over a machine's plot or a price, the tutorial's
/// pointer over the words or icons that it points at, and an amount that rises where money is paid over another or over
/// a text while it can still be read.
std::vector<std::string> ScreenProblems();

}  // namespace stickworks
