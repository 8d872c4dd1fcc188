#include "content/stage/generators/Rig.h"

namespace stickworks::Generators {
namespace {

constexpr float CAGE_RADIUS = 0.68f;
constexpr float CAGE_WIDTH = 0.46f;
constexpr float AXLE_HEIGHT = CAGE_RADIUS + 0.16f;

/// Lies flat, with its wall on top. That side is turned away from the player, who sees the runner against it.
Shape Cage() {
    const Shape rims = Torus(CAGE_RADIUS, 0.07f, 22, 5).At(0, CAGE_WIDTH / 2, 0).Mirrored(UP).Painted(ORANGE).Glossy();
    const Shape rungs = Box({0.05f, CAGE_WIDTH, 0.075f}).At(CAGE_RADIUS, 0, 0).Around(16).Painted(YELLOW);
    // It glows a little, since it stands in its own shade.
    const Shape wall = Cylinder(CAGE_RADIUS, 0.02f, 0, 22).Painted(WHITE) +
                       Box({0.09f, 0.05f, 2 * CAGE_RADIUS}).Around(3).Painted(Lighter(ORANGE, 0.55f));
    return rims + rungs + wall.Glowing(0.45f).At(0, CAGE_WIDTH / 2, 0);
}

Shape CageStand() {
    const Vector3 axle{-CAGE_WIDTH / 2 - 0.16f, AXLE_HEIGHT, 0};
    const Shape legs = Rod(axle, {axle.x, 0.08f, 0.42f}, 0.06f).Mirrored(FORWARD).Painted(PURPLE).Glossy();
    return legs + Dynamo().Scaled({0.7f, 1, 1}).At(axle) +
           Slab({0.95f, 0.09f, 1.2f}, 0.2f, 0.03f).At(-0.07f, 0, 0).Painted(PURPLE).Glossy();
}

}  // namespace

void BuildHamsterWheels(const Rig& rig) {
    // A lone wheel has the plate to itself, and two stand staggered.
    const float size = rig.seats == 1 ? 1.35f : 1;
    const Lineup lineup{-80, 1.36f, 0.25f, rig.seats == 1 ? 0 : 0.25f};
    std::vector<Part> bays;
    for (int i = 0; i < rig.seats; ++i) {
        const Part bay = bays.emplace_back(rig.Bay(i, lineup));
        rig.Piece(bay, "cage", Cage).At(UP * AXLE_HEIGHT * size).Turned(0, 0, 90).Scaled(size);
        // Toward the open side, so that the rim does not hide his head.
        rig.Seat(bay).At(Vector3(0.09f, AXLE_HEIGHT - CAGE_RADIUS + 0.03f, 0) * size);
    }
    // After the wheels, which must be the first renderers.
    for (const Part& bay : bays) rig.Piece(bay, "cageStand", CageStand).Scaled(size);
}

}  // namespace stickworks::Generators
