#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// A flat yellow and black stripe along x, centred on the origin.
Shape HazardStripe(float length, float width);

/// The landscape of the rocket's area: a concrete apron with its tanks, radar and floodlights, and the vehicles and
/// freight that give way to its later machines.
void BuildLaunchSite(const Area& area);

}  // namespace stickworks
