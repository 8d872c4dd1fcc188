/*
 * Builds a row of hand pumps, with one air tank behind them that they all share. Each pump carries
 * its seat and its handle as children, and the handle is its one moving part. The tank comes after
 * the loop, so the renderers of the pumps precede it.
 */
#include "content/stage/generators/Rig.h"

namespace stickworks::Generators {
namespace {

/// He stands on a step, so that the barrel before him can be tall.
constexpr float STEP_HEIGHT = 0.28f;
constexpr float BARREL_Z = PUMP_GRIP_LOW.z + 0.02f;
constexpr float TANK_RADIUS = 0.36f;

Shape PumpBarrel() {
    // The barrel ends 0.08 below the lowest point of the hands, which leaves room for the crossbar
    // at the bottom of a stroke.
    constexpr float TOP = STEP_HEIGHT + PUMP_GRIP_LOW.y - 0.08f;
    const Shape barrel = Cylinder(0.15f, TOP - 0.04f, 0, 12).Painted(RED) +
                         Cylinder(0.23f, 0.1f, 0.03f, 12).Painted(INK) +
                         Cylinder(0.17f, 0.08f, 0.025f, 12).At(0, TOP - 0.08f, 0).Painted(WHITE);
    // Leads round the step: at x = 0.37 the hose, 0.04 thick to each side, stays clear of the
    // step's edge at 0.28.
    const std::vector<Vector3> hose{
        {0.1f, 0.14f, BARREL_Z}, {0.37f, 0.06f, BARREL_Z}, {0.37f, 0.06f, -0.4f}, {0.15f, 0.2f, -0.95f}};
    return barrel.Glossy().At(FORWARD * BARREL_Z) + Sweep(Rounded(hose, 0.14f, 2), 0.04f, 5).Painted(SLATE) +
           Slab({0.56f, STEP_HEIGHT, 0.46f}, 0.12f, 0.04f).At(0, 0, -0.08f).Painted(SLATE);
}

// The origin is the crossbar, and the rod hangs 0.44 below it. With the barrel's top 0.08 under
// the low grip, the rod stays inside only while the two grips are less than 0.36 apart in height.
Shape PumpHandle() {
    return Rod({-0.25f, 0, 0}, {0.25f, 0, 0}, 0.045f, 8).Painted(COIN).Glossy() +
           Cylinder(0.04f, 0.44f, 0, 6).At(0, -0.44f, 0).Painted(STEEL).Glossy();
}

Shape AirTank() {
    // Half of the tank's profile, from its middle to one end. The arc stops at 70 degrees and
    // leaves a hole of radius 0.36 * cos(70) = 0.12, which the dynamo of radius 0.2 covers.
    Outline half = Arc({0, 0.75f}, TANK_RADIUS, 0, 70, 4);
    half.insert(half.begin(), {TANK_RADIUS, 0});
    const Shape tank = Lathe(half, 14).Turned(0, 0, 90).Mirrored().Painted(WHITE).Glossy() +
                       Drum(TANK_RADIUS + 0.045f, 0.18f, RED).InRow(2, RIGHT * 0.9f) +
                       Dynamo().At(1.15f, 0, 0).Mirrored();
    const Shape dial = Cylinder(0.3f, 0.12f, 0.04f).Painted(RED).Glossy() +
                       Disc(0.23f, 16).At(0, 0.125f, 0).Painted(WHITE) +
                       Box({0.03f, 0.01f, 0.06f}).At(0, 0.13f, 0.18f).Around(8).Painted(STEEL) +
                       Rod({0, 0.135f, 0}, {-0.11f, 0.135f, -0.11f}, 0.026f, 4).Painted(INK);
    return (tank + Cylinder(0.06f, 0.7f, 0, 8).Painted(STEEL) + dial.Turned(55, 0, 0).At(0, 0.85f, 0))
        .At(UP * TANK_RADIUS);
}

}  // namespace

void BuildPumps(const Rig& rig) {
    for (int i = 0; i < rig.seats; ++i) {
        const Part pump = rig.Piece(rig.Bay(i, {-20, rig.seats > 2 ? 0.82f : 1.2f, 0.45f}), "pump", PumpBarrel);
        rig.Seat(pump).At(UP * STEP_HEIGHT);
        rig.Moving(rig.Piece(pump, "pumpHandle", PumpHandle).At(0, STEP_HEIGHT + PUMP_GRIP_HIGH.y, PUMP_GRIP_HIGH.z));
    }
    rig.Piece(rig.root, "airTank", AirTank).At(0, 0, -0.62f);
}

}  // namespace stickworks::Generators
