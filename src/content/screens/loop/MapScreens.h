#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The map's HUD button, what lies over the open map, and the window of a planet's diamonds.
void BuildMapScreens(const Hud& hud);

}  // namespace stickworks::screens
