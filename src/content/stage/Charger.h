#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// Where a charger stands, as (x, z) on the area's ground. It is 1 deep and CHARGER_SPOT_WIDTH wide for each spot,
/// plus 0.2; cables end anywhere under its edge.
struct ChargerPlan {
    /// Its entry under "chargers" in stage.json: {"spots": 3, "fillMax": 1}.
    std::string name;
    int level = 0;
    Vector2 position;
    /// The belt that takes its batteries, and the module at which they enter. Without one it cashes them, and throws
    /// them into a cart that takes up the 2.5 units behind it.
    EntityComponent* belt = nullptr;
    int beltModule = 0;
};

inline constexpr float CHARGER_SPOT_WIDTH = 0.62f;

/// Builds a charger and lists it in its area.
EntityComponent& BuildCharger(const Area& area, const ChargerPlan& plan);

}  // namespace stickworks
