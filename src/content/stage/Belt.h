#pragma once

#include "content/stage/Area.h"

namespace stickworks {

inline constexpr float BELT_WIDTH = 1;

/// A straight belt. Points are (x, z) on the area's ground.
struct BeltPlan {
    /// Its entry under "belts" in stage.json, which gives the seats of each module, 0 to 2, in the batteries' order:
    ///
    ///     {"seats": [2, 0, 1, 0], "energyCreateInterval": 2, "beltMoveSpeedMax": 4, "batterySpawnInterval": 60}
    ///
    /// Module i is the generator "<name>_<i>". Its humans stand within 1.4 of the belt's middle, the first toward +x.
    std::string name;
    int level = 0;
    /// The middles of the first module and of the last, where batteries are handed to the station. The modules are
    /// evenly spaced, and the belt reaches 0.6 beyond both.
    Vector2 from;
    Vector2 to;
    EntityComponent* station = nullptr;
};

/// Builds a belt, and lists it and its handles in its area.
EntityComponent& BuildBelt(const Area& area, const BeltPlan& plan);

}  // namespace stickworks
