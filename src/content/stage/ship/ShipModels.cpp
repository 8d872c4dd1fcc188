/*
 * Builds the ship models and the crate of screws from simple solids. Hull turns a round profile of
 * radius 1 and DrawnOut stretches it to the plan of a ship, so the heights of deck and rail are
 * the same for each model. The three model functions first set the measures of a ShipModel and
 * then add figureheads, sails and trimmings to a hull made from those same measures. Whoever
 * places crew, cargo or wake reads the measures and not the shape, so the two must agree.
 */
#include "content/stage/ship/ShipModels.h"

#include "content/art/Palette.h"
#include "content/art/Solids.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr float DECK_Y = ShipModel::DECK_Y;
constexpr float RAIL_Y = ShipModel::RAIL_Y;
constexpr Color PLANKS = Rgb(0xF0C88E);

/// Draws a round shape of radius 1 out to a ship's plan: full amidships, and pointed at both ends.
Shape DrawnOut(const Shape& round, float length, float beam) {
    // Works on the unit circle, so it has to come before the scaling. The width is multiplied by 1
    // at z = 0, by about 1.10 at z = 0.7 and by 0.75 at z = 1: the sides stay full for long and
    // then close quickly toward bow and stern.
    const Shape full = round.With([](Vertex& vertex) {
        const float along = vertex.position.z * vertex.position.z;
        vertex.position.x *= 1 + 0.35f * along - 0.6f * along * along * along;
    });
    return full.Scaled({beam / 2, 1, length / 2});
}

Shape Hull(float length, float beam, const Color& side, const Color& stripe, const Color& rail) {
    constexpr int SIDES = 32;
    // The bands are separate only to be painted apart. Each starts at the point where the last one
    // ended, such as (0.95, 0.2), and a change to one end needs the same change to its neighbor,
    // or the hull gapes. The deck's radius of 0.92 reaches a little past the foot of the inner
    // wall at 0.9 and closes that joint.
    const Shape shell = Lathe({{0.72f, -0.2f}, {0.88f, 0.05f}, {0.95f, 0.2f}}, SIDES).Painted(side) +
                        Lathe({{0.95f, 0.2f}, {0.98f, 0.33f}}, SIDES).Painted(stripe) +
                        Lathe({{0.98f, 0.33f}, {1, RAIL_Y}}, SIDES).Painted(side) +
                        Lathe({{0.96f, RAIL_Y}, {0.9f, DECK_Y}}, SIDES).Painted(Darker(PLANKS, 0.15f)) +
                        Disc(0.92f, SIDES).At(0, DECK_Y, 0).Painted(PLANKS) +
                        Torus(0.98f, 0.06f, SIDES, 6).At(0, RAIL_Y, 0).Painted(rail);
    // Added after DrawnOut, in real units, so the seams stay straight. They lie 0.01 above the
    // deck, since two surfaces at one height would flicker.
    const Shape seams = Plane({0.02f, length * 0.72f}).InRow(4, RIGHT * beam * 0.16f).At(0, DECK_Y + 0.01f, 0);
    return DrawnOut(shell.Glossy(0.5f), length, beam).Glowing(0.2f) + seams.Painted(WOOD);
}

Shape Pennant(float height, const Color& color) {
    // The triangle is drawn with its tip toward +x; the turn of 90 degrees brings the tip to -z,
    // so the pennant streams toward the stern.
    const Shape cloth = Extrude({{0, -0.36f}, {0.62f, -0.18f}, {0, 0}}, 0.03f).Turned(0, 90, 0).Glowing(0.4f);
    return Rod({}, UP * height, 0.035f).Painted(WHITE) + Sphere(0.07f, 6).At(0, height + 0.04f, 0).Painted(COIN) +
           cloth.At(0, height - 0.04f, 0).Painted(color);
}

Shape Eyes(const Vector3& right, float radius) {
    // The pupil sits 0.55 of the radius outward and reaches 1.17 of it, so it breaks through the
    // white. The eye is built for the +x side and mirrored, so the given position needs a positive
    // x.
    const Shape eye =
        Sphere(radius, 8).Painted(WHITE) + Sphere(radius * 0.62f, 6).At(radius * 0.55f, 0.01f, 0.02f).Painted(INK);
    return eye.At(right).Mirrored();
}

Shape DragonHead() {
    const std::vector<Vector3> neck = Rounded({{0, 0.2f, -0.25f}, {0, 0.7f, 0.15f}, {0, 1.3f, -0.05f}}, 0.4f, 4);
    const Shape spike = Cone(0.08f, 0, 0.24f, 5).Turned(-70, 0, 0).Painted(COIN);
    return (Sweep(neck, 0.16f, 8) + RoundedBox({0.38f, 0.32f, 0.7f}, 0.14f).At(0, 1.42f, 0.14f))
               .Painted(GREEN)
               .Glossy() +
           Box({0.3f, 0.05f, 0.36f}).At(0, 1.34f, 0.33f).Scaled({1.32f, 1, 1}).Painted(RED) +
           spike.At(0, 1.15f, -0.13f).InRow(3, {0, 0.24f, -0.03f}) + Eyes({0.15f, 1.56f, 0.08f}, 0.1f);
}

/// Trimmed round, so that it shows its face to the quay.
Shape StripedSail() {
    Shape cloth;
    for (int i = -2; i <= 2; ++i) {
        // The strips bend into a belly: the middle one stands at z = 0.2, its neighbors at 0.163
        // and the outer ones at 0.052, each turned 13 degrees further. At 0.34 wide and 0.32 apart
        // they overlap, so no gap opens between them.
        const Shape strip = Box({0.34f, 1.05f, 0.04f}).Turned(0, 13.f * i, 0).At(0.32f * i, 0, 0.2f - 0.037f * i * i);
        // Compared with 0, because -1 % 2 is -1 in C++ and a test for 1 would miss the strips on
        // the negative side.
        cloth += strip.Painted(i % 2 == 0 ? RED : WHITE).Glowing(0.45f);
    }
    const Shape yard = Rod({-0.85f, 0.56f, 0.08f}, {0.85f, 0.56f, 0.08f}, 0.05f).Painted(WOOD);
    // Only cloth and yard are turned; the mast is round and stands on the axis of that turn.
    return (cloth + yard).Turned(0, 62, 0).At(0, 1.85f, 0) + Rod({}, UP * 2.45f, 0.06f).Painted(WOOD) +
           Pennant(0.4f, COIN).At(0, 2.45f, 0);
}

Shape SwanHead() {
    const std::vector<Vector3> neck =
        Rounded({{0, 0.3f, -0.1f}, {0, 0.7f, 0.3f}, {0, 1.35f, -0.25f}, {0, 1.8f, 0}}, 0.4f, 4);
    const Shape crown = Cylinder(0.15f, 0.1f, 0, 10) + Cone(0.06f, 0, 0.16f, 4).At(0.11f, 0.09f, 0).Around(5);
    return (Sweep(neck, 0.18f, 10) + Sphere(0.29f).At(0, 1.85f, 0.08f) + Sphere(0.46f).At(0, 0.42f, -0.18f))
               .Painted(WHITE)
               .Glowing(0.3f) +
           Cone(0.14f, 0.04f, 0.36f, 8).Turned(100, 0, 0).At(0, 1.8f, 0.3f).Painted(ORANGE) +
           Eyes({0.21f, 1.94f, 0.18f}, 0.08f) + crown.At(0, 2.1f, 0.04f).Painted(COIN).Glossy();
}

/// Feathers that fan out from the origin, up and toward the stern.
Shape Plume(int feathers, float length) {
    Shape plume;
    for (int i = 0; i < feathers; ++i) {
        // Moved back by half its length first, so that one end lies at the origin and the turn
        // swings the feather about its root. Five feathers reach from 0 to 64 degrees.
        const Shape feather =
            Sphere(0.5f, 8).Scaled({0.12f, 0.28f, length}).At(0, 0, -length / 2).Turned(16.f * i, 0, 0);
        plume += feather.Painted(i % 2 == 0 ? WHITE : Lighter(PINK, 0.5f));
    }
    return plume.Glowing(0.3f);
}

}  // namespace

ShipModel RowboatModel() {
    // The rowers sit 0.7 apart, so this crew has its benches at z = -0.25 and -0.95, behind the
    // cargo at 0.72.
    ShipModel ship{.length = 3.9f, .beam = 1.45f, .rowers = 2, .benchZ = -0.25f, .cargoZ = 0.72f, .oarColor = RED};
    const Shape lifebuoy = Torus(0.15f, 0.055f, 12, 5).Turned(0, 0, 90).At(0.74f, 0.34f, 0.7f).Painted(WHITE);
    ship.shape = Hull(ship.length, ship.beam, RED, WHITE, WHITE) + lifebuoy.Mirrored() +
                 Pennant(1.1f, YELLOW).At(0, DECK_Y, -1.72f) +
                 Sphere(0.11f, 8).At(0, RAIL_Y + 0.1f, 1.86f).Painted(COIN).Glossy();
    return ship;
}

ShipModel LongshipModel() {
    ShipModel ship{.length = 4.9f, .beam = 1.55f, .rowers = 3, .benchZ = -0.2f, .cargoZ = 1.02f, .oarColor = COIN};
    ship.shape = Hull(ship.length, ship.beam, Rgb(0xB06F3C), Rgb(0x8A5230), COIN) + DragonHead().At(0, 0, 2.3f) +
                 StripedSail().At(0, DECK_Y, 0.2f) +
                 Sweep(Rounded({{0, 0.3f, -2.2f}, {0, 0.8f, -2.6f}, {0, 1.25f, -2.4f}, {0, 1.05f, -2.15f}}, 0.2f), 0.1f)
                     .Painted(GREEN);
    constexpr std::array SHIELDS{BLUE, YELLOW, RED, WHITE};
    // Centered amidships: i = 0 gives z = -1.26, 3 gives 0 and 6 gives 1.26. The four colors start
    // over at the fifth shield.
    for (int i = 0; i < 7; ++i) {
        const Shape shield =
            Cylinder(0.18f, 0.05f, 0.02f, 10).Painted(SHIELDS[i % SHIELDS.size()]) + Dome(0.09f, 6).Painted(INK);
        ship.shape += shield.Glowing(0.3f).Turned(0, 0, -75).At(0.8f, 0.36f, 0.42f * (i - 3)).Mirrored();
    }
    return ship;
}

ShipModel SwanBargeModel() {
    ShipModel ship{.length = 5.3f, .beam = 1.8f, .rowers = 3, .benchZ = -0.3f, .cargoZ = 0.95f, .oarColor = PINK};
    const Shape pearls = Sphere(0.06f, 6).At(0.9f, 0.38f, 0).InRow(9, FORWARD * 0.36f).Painted(COIN).Glossy();
    // Pearls and side plumes are built for +x and mirrored together. The tail plume lies on the
    // center line and stays outside the mirroring, which would double it.
    ship.shape = Hull(ship.length, ship.beam, WHITE, PINK, COIN) + SwanHead().At(0, 0, 2.4f) +
                 (pearls + Plume(3, 1.2f).Turned(0, -18, 0).At(0.52f, 0.42f, 2.2f)).Mirrored() +
                 Plume(5, 0.95f).Turned(12, 0, 0).At(0, 0.45f, -2.25f);
    return ship;
}

Shape ScrewCrate() {
    const Shape screw = Cone(0.03f, 0.075f, 0.45f, 6) + Torus(0.07f, 0.025f, 8, 3).At(0, 0.25f, 0).InRow(3, UP * 0.1f) +
                        Cylinder(0.17f, 0.09f, 0.03f, 10).At(0, 0.44f, 0);
    // The slot is added after the steel paint, which would otherwise cover it too.
    const Shape slotted = screw.Painted(Rgb(0xDCE4F4)).Glossy() + Plane({0.26f, 0.05f}).At(0, 0.54f, 0).Painted(INK);
    // The dark plane at 0.51 lies just above the box's top at 0.5 and passes for the inside. Five
    // screws lean outward round an upright one in the middle.
    return RoundedBox({0.8f, 0.5f, 0.9f}, 0.04f, 1).At(0, 0.25f, 0).Painted(WOOD) +
           Box({0.84f, 0.1f, 0.94f}).At(0, 0.42f, 0).Painted(BLUE) +
           Plane({0.66f, 0.76f}).At(0, 0.51f, 0).Painted(SLATE) +
           slotted.Turned(0, 30, -22).At(0.14f, 0.42f, 0).Around(5) + slotted.At(0, 0.58f, 0);
}

}  // namespace stickworks
