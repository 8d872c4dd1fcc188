#pragma once

#include "game/components/MachineComponents.h"

namespace stickworks {

/// Tosses a battery that a station cannot use high into the air. It tumbles until its lifetime takes it away.
void BatterySpread(BatteryComponent& battery);
/// The same with an impulse of the caller's.
void BatterySpread(BatteryComponent& battery, const Vector3& impulse);

}  // namespace stickworks
