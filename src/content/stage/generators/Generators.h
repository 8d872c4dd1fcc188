#pragma once

#include "content/art/Parts.h"
#include "game/components/MachineComponents.h"

namespace stickworks {

/// Builds the machine of the generator's kind, standing on y = 0 of the root and seen from +z: at most 2.7 along x,
/// 2.0 along z and 2.6 high. It fills in `humanWorkPoints`, `animationObjects`, `renderers` and `minimumRequireHuman`.
/// The root carries the generator's entity. Throws FatalError for a number of seats that the kind does not come with.
///
/// A "ConveyorHandle" is only the cranks beside a belt that runs along the root's z, and has one renderer.
void BuildGenerator(Part root, PowerGeneratorComponent& generator, int seats);

}  // namespace stickworks
