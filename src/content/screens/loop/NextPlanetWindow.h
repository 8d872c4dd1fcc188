/*
 * Declares the builder of the window that confirms a planet move.
 */
#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

void BuildNextPlanetWindow(const Hud& hud);

}  // namespace stickworks::screens
