#pragma once

#include "engine/core/Routine.h"
#include "game/components/MachineComponents.h"

namespace stickworks {

/// A spent battery hops off its socket and is gone before it lands; one that nothing takes is gone near the top of
/// its throw.
inline constexpr float SPENT_BATTERY_SHRINKS_AFTER = 0.3f;
inline constexpr float UNWANTED_BATTERY_SHRINKS_AFTER = 0.55f;

/// Tosses a battery that a station cannot use high into the air. It tumbles until its lifetime takes it away.
void BatterySpread(BatteryComponent& battery);
/// The same with an impulse of the caller's.
void BatterySpread(BatteryComponent& battery, const Vector3& impulse);
/// Lets a battery hop off to the side of where it stands, a little up and toward the front of the area, where it falls
/// among the station's own things rather than over what lies behind it.
void BatteryHopAside(BatteryComponent& battery);
/// Shrinks a thrown battery to nothing after a while in the air, so that spent and unwanted batteries neither heap up
/// by a station nor lie where nothing takes them. Its lifetime still takes it away; a battery taken from the pool
/// again is of its full size.
Routine ShrinkThrownBattery(BatteryComponent* battery, float delay);

}  // namespace stickworks
