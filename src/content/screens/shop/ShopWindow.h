#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The shop window with its tabs, and the HUD's button that opens it.
void BuildShopWindow(const Hud& hud);

}  // namespace stickworks::screens
