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

/// The harbour is cut into the ground so many places to the right of the first area. Measured from that area's middle,
/// its basin lies behind QUAY_EDGE_Z, between two moles, and its water is at SEA_Y.
inline constexpr int HARBOUR_PLACE = 2;
inline constexpr float QUAY_EDGE_Z = -4.9f;
inline constexpr float BASIN_HALF_WIDTH = 6.6f;
inline constexpr float SEA_Y = -0.45f;

}  // namespace stickworks
