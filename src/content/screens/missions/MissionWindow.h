#pragma once

#include "content/screens/hud/Hud.h"
#include "engine/animation/AnimationGraph.h"

namespace stickworks::screens {

/// The daily missions window, with a row for every mission type, and the HUD's button that opens it.
void BuildMissionWindow(const Hud& hud);

/// A graph with the states "Idle" and "Activate", in which the child "getButton" beckons.
AnimationGraphRef BeckoningGraph();

}  // namespace stickworks::screens
