#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// "Rocket_Station": a pad 3.1 square with its gate, its gantry and the battery sockets in front of it. It is listed
/// in its area, and each of its levels reveals the area's level of the same number.
EntityComponent& BuildRocketStation(const Area& area, const Vector2& position);

}  // namespace stickworks
