#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// Comes before the slots, since it veils the world and none of the HUD.
void BuildAreaLockPanel(const Hud& hud);
/// The arrows, the wipe of the stairs, and the padlocks that a closed area puts on the action buttons.
void BuildAreaNavigation(const Hud& hud);

}  // namespace stickworks::screens
