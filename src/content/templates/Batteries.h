#pragma once

#include "content/art/Parts.h"

namespace stickworks {

inline constexpr float BATTERY_RADIUS = 0.23f;
inline constexpr float BATTERY_HEIGHT = 0.8f;

/// Fills with "_FillAmount" along the y axis of a mesh that is so long, and centred on its origin.
MaterialRef ChargeMaterial(float length);
/// Makes the part a battery that stands upright with its middle at the origin, so full from 0 to 1.
Part ShowBattery(Part part, float fill);

/// The templates "energyPacket", "thrownBattery" and "beltBattery".
void DefineBatteries(Catalog& catalog);

}  // namespace stickworks
