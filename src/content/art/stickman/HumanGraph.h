#pragma once

#include "engine/animation/AnimationGraph.h"

namespace stickworks {

/// Every state of the stick-man, starting with "Idle". The game steers it with the floats "Speed", "Stamina" and
/// "WorkAnimController", and the trigger "Grounding".
AnimationGraphRef MakeHumanGraph();

}  // namespace stickworks
