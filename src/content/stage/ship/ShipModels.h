#pragma once

#include "content/art/Shape.h"

namespace stickworks {

/// A ship with its bow toward +z and its waterline at y = 0. The cargo stands forward, and the rowers sit behind it.
struct ShipModel {
    static constexpr float DECK_Y = 0.22f;
    static constexpr float RAIL_Y = 0.52f;

    Shape shape;
    float length = 0;
    float beam = 0;
    int rowers = 0;
    /// Of the foremost rower's bench, and of the middle of the cargo.
    float benchZ = 0;
    float cargoZ = 0;
    Color oarColor;
};

ShipModel RowboatModel();
ShipModel LongshipModel();
ShipModel SwanBargeModel();

/// A crate that is heaped with screws.
Shape ScrewCrate();

}  // namespace stickworks
