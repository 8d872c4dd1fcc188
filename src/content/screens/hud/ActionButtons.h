#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The row under the tray: add, merge, income and the free human.
void BuildActionButtons(const Hud& hud);
void BuildBoostButton(const Hud& hud);

}  // namespace stickworks::screens
