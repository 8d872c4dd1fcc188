#pragma once

#include "content/art/Parts.h"

namespace stickworks {

/// Builds the falling figure of the daily spin: a first-level stick-man whose trunk and eight limbs are bodies hung
/// from each other by hinges, in the upright plane of the course. It faces the spin's camera.
void BuildSpinRagdoll(Part root);

}  // namespace stickworks
