#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// The plate that a generator stands on.
inline constexpr Vector3 PLOT_SIZE{2.9f, 0.16f, 2.2f};

/// Where a generator stands and what it feeds. Points are (x, z) on the area's ground.
struct PlotPlan {
    /// Its entry under "generators" in stage.json, and its key in the save.
    std::string name;
    int level = 0;
    Vector2 position;
    Color color = Palette::BLUE;
    /// The charger, belt or station; a belt's own modules have none.
    EntityComponent* target = nullptr;
    /// From the edge of the plate to the target. Without a cable the energy arrives at once.
    std::vector<Vector2> cable;
    /// Moves its bubble of workers wanted, along the plate's axes, off the place over the machine where a 9:16 screen
    /// has the HUD or a sign of the stage there: beside the machine when lower, as seen from the camera.
    Vector3 bubbleShift{};
};

/// Builds a generator with its plate, its cable and its lock sign, and lists it in its area. Its entry reads
///
///     {"kind": "Pump", "seats": 3, "energyCreateInterval": 0.3, "lock": {...}}
///
/// and LockSign.h says what a lock holds. Without one it is open from the start.
EntityComponent& BuildPlot(const Area& area, const PlotPlan& plan);

}  // namespace stickworks
