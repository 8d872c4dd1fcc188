#pragma once

#include "engine/core/Math.h"

// The measures that the world and the stage agree on. The camera looks toward -z, so the right of the screen is -x.
namespace stickworks {

inline constexpr float GROUND_Y = -0.76f;
/// From the middle of one area to that of the next, along x. The ground paints a yard at each.
inline constexpr float AREA_SPACING = 16;
/// Where the camera stands for an area, from the middle of that area's ground. It then sees about 4.7 to each side,
/// and the ground from z = -9 under the counters to z = 3.5 above the tray.
inline constexpr Vector3 CAMERA_OFFSET{0, 56 - GROUND_Y, 57};

}  // namespace stickworks
