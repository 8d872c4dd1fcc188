#pragma once

#include <string>
#include <vector>

namespace stickworks {

/// The bubbles that say a machine wants workers, each against what hides it or what it hides: a button, counter or
/// notice of the HUD drawn over it, and a lock sign, price, count or other bubble of the world under it. Nothing while
/// a window dims the world.
std::vector<std::string> WorkersWantedProblems();

}  // namespace stickworks
