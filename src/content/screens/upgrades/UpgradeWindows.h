#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// Each comes with its HUD button.
void BuildMachineUpgradeWindow(const Hud& hud);
void BuildLevelChart(const Hud& hud);

}  // namespace stickworks::screens
