#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The ranking window with its 99 rows, the editor of the player's name, and the HUD's button with his place.
void BuildRankingWindow(const Hud& hud);

}  // namespace stickworks::screens
