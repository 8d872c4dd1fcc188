#pragma once

#include "content/art/Parts.h"

namespace stickworks {

/// The floor of the underground, and the rocks, crystals and laboratory things around its machines.
void BuildCave(Part root);

}  // namespace stickworks
