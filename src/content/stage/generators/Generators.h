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

/// Where the middle of a bubble as tall as BUBBLE_HEIGHT stands over a machine of the kind, from the root as
/// BuildGenerator builds it: as low as it can be while all that the machine moves at work is seen below it or beside
/// it. Throws FatalError for a kind that BuildGenerator does not build.
Vector3 BubblePlace(const std::string& kind);
inline constexpr float BUBBLE_HEIGHT = 0.8f;

}  // namespace stickworks
