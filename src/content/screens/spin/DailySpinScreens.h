#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The HUD's spin button, the window that lies over the spin scene, and the window of the spin's result.
void BuildDailySpinScreens(const Hud& hud);

}  // namespace stickworks::screens
