/*
 * Builds the scenery round the launch pad out of small reusable models and places it in the area.
 * Helpers such as Truck and Container return a shape about its own origin, and the painters that
 * take a Landscape lay or put those shapes at (x, z) spots. BuildLaunchSite runs the painters: the
 * lasting scenery goes under one part, and the freight is split by the level that ends it. The
 * radar's dish moves, so only its tower is painted into the landscape; RADAR and RADAR_HEIGHT keep
 * the two together.
 */
#include "content/stage/rocket/LaunchSite.h"

#include "content/stage/Landscape.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"

namespace stickworks {
namespace {

using namespace Palette;

// The y of both corners is z on the ground. The apron is 15 by 37.5, exactly 10 by 25 slabs of
// 1.5, so no slab hangs over an edge.
constexpr Rect APRON{{-7.5f, -20}, {7.5f, 17.5f}};
constexpr Color CONCRETE = Rgb(0xC9D2E4);
constexpr Color ASPHALT = Rgb(0x7683A3);
constexpr Color GLASS = Rgb(0x7FD4FF);
constexpr Vector3 RADAR{-2.9f, 0, -8.3f};
constexpr float RADAR_HEIGHT = 0.95f;

// Flat layers are stacked 0.008 apart so that they don't flicker against each other: the dark base
// at 0.006, the slabs at 0.014, then in Roads the asphalt at 0.022 and its markings at 0.03.
void Apron(Landscape& land) {
    constexpr float SLAB = 1.5f;
    Random chance(5);
    land.Lay(Plane(APRON.Size()).At(0, 0.006f, 0).Painted(Darker(CONCRETE, 0.14f)), APRON.Center());
    // The first centre lies half a slab in from the edge, so z runs from -19.25 to 16.75 and x
    // from -6.75 to 6.75. Each slab is 0.05 short of its cell, and the dark base shows through as
    // the joint.
    for (float z = APRON.min.y + SLAB / 2; z < APRON.max.y; z += SLAB) {
        for (float x = APRON.min.x + SLAB / 2; x < APRON.max.x; x += SLAB) {
            const Color color = Lighter(CONCRETE, chance.Range(0.f, 0.25f));
            land.Lay(Plane(Vector2(SLAB - 0.05f)).At(0, 0.014f, 0).Painted(color), {x, z});
        }
    }
    const Shape kerb = Box({0.3f, 0.12f, APRON.Size().y}).Painted(STEEL) +
                       HazardStripe(APRON.Size().y, 0.3f).Turned(0, 90, 0).At(0, 0.07f, 0);
    // The offset counts from the apron's centre, so max.x is the right distance for both kerbs
    // only while the apron is symmetric about x = 0.
    land.Lay(kerb.At(APRON.max.x, 0, 0).Mirrored(), APRON.Center());
}

/// The service road runs under the belt, and another crosses it behind the pad.
void Roads(Landscape& land) {
    const auto road = [](float length, float width) {
        const Shape edges = Plane({0.07f, length}).At(width / 2 - 0.12f, 0.03f, 0).Mirrored().Painted(WHITE);
        // One dash to each 1.2 of length, rounded down: 19 on the road of 23, and 12 on the road
        // of 14.7.
        const Shape dashes = Plane({0.1f, 0.6f}).InRow(static_cast<int>(length / 1.2f), FORWARD * 1.2f);
        return Plane({width, length}).At(0, 0.022f, 0).Painted(ASPHALT) + edges + dashes.At(0, 0.03f, 0).Painted(COIN);
    };
    land.Lay(road(23, 3), {0, 6});
    // Its ends, at x = -7.35 and 7.35, meet the inner faces of the kerbs.
    land.Lay(road(14.7f, 1.7f).Turned(0, 90, 0), {0, -11.6f});
    land.Lay(HazardStripe(5.7f, 0.22f).At(4.4f, 0.03f, 0).Mirrored(), {0, 4.2f});
}

Shape RoundTank(const Color& belt) {
    // The legs end at 0.8, where the ball is about 0.65 wide from its axis, so their tops sink
    // into it.
    const Shape legs = Rod({0.62f, 0, 0}, {0.62f, 0.8f, 0}, 0.05f).Around(6).Painted(STEEL);
    return legs +
           (Sphere(0.66f, 16).Painted(WHITE) + Torus(0.64f, 0.07f, 16, 4).Painted(belt)).At(0, 0.9f, 0).Glossy() +
           Cylinder(0.14f, 0.12f, 0.03f, 8).At(0, 1.53f, 0).Painted(belt);
}

/// Along x, and centred on the origin.
Shape LongTank(float radius, float length, const Color& hoops) {
    const Shape hoop = Torus(radius, 0.045f, 14, 4).Turned(0, 0, 90).InRow(2, RIGHT * length * 0.7f);
    return (Rod(RIGHT * -length / 2.f, RIGHT * length / 2.f, radius, 14).Painted(WHITE) + hoop.Painted(hoops) +
            Cylinder(0.13f, 0.1f, 0.02f, 8).At(0, radius - 0.02f, 0).Painted(hoops))
        .Glossy();
}

Shape Floodlight() {
    // The row of three is itself repeated upward, which makes a grid of six lamps. At z = 0.07
    // they lie just in front of the head's face at 0.06.
    const Shape lamps = Disc(0.1f, 8).Turned(90, 0, 0).At(0, 0, 0.07f).InRow(3, RIGHT * 0.23f).InRow(2, UP * 0.23f);
    const Shape head =
        RoundedBox({0.78f, 0.54f, 0.12f}, 0.05f, 1).Painted(INK) + lamps.Painted(Rgb(0xFFF3B0)).Glowing();
    return Cylinder(0.18f, 0.14f, 0.03f, 8).Painted(SLATE) + Rod({}, UP * 2.2f, 0.05f).Painted(STEEL) +
           head.At(0, 2.3f, 0.08f);
}

Shape ControlRoom() {
    const Shape panes = Box({0.4f, 0.36f, 0.04f}).InRow(5, RIGHT * 0.48f).At(0, 0.68f, 0.7f).Painted(GLASS);
    const Shape roof = Slab({3, 0.14f, 1.6f}, 0.15f).Painted(BLUE) + Dome(0.45f).At(0.7f, 0.14f, 0).Painted(WHITE) +
                       Box({0.4f, 0.2f, 0.4f}).InRow(2, RIGHT * 0.55f).At(-0.6f, 0.24f, 0).Painted(STEEL);
    return (Slab({2.8f, 1.05f, 1.4f}, 0.15f).Painted(WHITE) + panes).Glowing(0.35f) + roof.At(0, 1.05f, 0);
}

Shape Container(const Color& color) {
    // The ribs and end frames are boxes that pass right through the body and show on both sides.
    // Their depths of 0.79 and 0.81 against the body's 0.75 keep the faces from coinciding.
    return RoundedBox({1.7f, 0.7f, 0.75f}, 0.04f, 1).At(0, 0.35f, 0).Painted(color).Glowing(0.2f) +
           Box({0.06f, 0.5f, 0.79f}).InRow(7, RIGHT * 0.2f).At(0, 0.35f, 0).Painted(Darker(color, 0.25f)) +
           Box({0.1f, 0.74f, 0.81f}).At(0.82f, 0.37f, 0).Mirrored().Painted(WHITE);
}

/// Its cab is toward -x.
Shape Truck(const Color& color, const Shape& load) {
    const Shape wheel = Cylinder(0.2f, 0.14f, 0.04f, 10).Painted(INK) + Disc(0.1f, 8).At(0, 0.15f, 0).Painted(WHITE);
    const Shape cab = RoundedBox({0.68f, 0.72f, 0.8f}, 0.14f).Painted(color).Glossy() +
                      RoundedBox({0.5f, 0.26f, 0.83f}, 0.05f, 1).At(-0.1f, 0.1f, 0).Painted(GLASS).Glowing(0.4f) +
                      Dome(0.08f, 6).At(0, 0.35f, 0).Painted(ORANGE).Glowing();
    // The wheels are turned to put their axles along z, then mirrored to the other side. The bed
    // is 0.14 thick about y = 0.36, so a load is set down at its top, 0.43, and needs its own base
    // at y = 0.
    return wheel.Turned(90, 0, 0).At(0, 0.2f, 0.32f).InRow(3, RIGHT * 0.78f).Mirrored(FORWARD) +
           Box({2.3f, 0.14f, 0.74f}).At(0, 0.36f, 0).Painted(SLATE) + cab.At(-0.85f, 0.68f, 0) +
           load.At(0.35f, 0.43f, 0);
}

Shape FuelTruck() {
    // The tank is centred on its axis, so raising it by its radius rests it on the bed.
    return Truck(RED, LongTank(0.37f, 0.85f, RED).At(0, 0.37f, 0));
}

Shape TrafficCones(int count) {
    // The band is slightly wider than the cone inside it: at a height of 0.16 the cone has
    // narrowed from 0.11 to about 0.074, and the band starts at 0.082.
    const Shape cone = (Box({0.28f, 0.08f, 0.28f}) + Cone(0.11f, 0.025f, 0.38f, 8)).Painted(ORANGE) +
                       Cone(0.082f, 0.06f, 0.1f, 8).At(0, 0.16f, 0).Painted(WHITE);
    return cone.Glowing(0.25f).InRow(count, RIGHT * 0.6f);
}

Shape Drums(const Color& color) {
    return Props::Barrel(color).At(0, 0, 0.3f).Around(3);
}

void BehindThePad(Landscape& land) {
    land.Put(RoundTank(ORANGE), {2.6f, -8.3f});
    land.Put(RoundTank(BLUE), {4.1f, -8.6f});
    // These points are in the area's coordinates, as Put gets no spot for them. The pipe ends at z
    // = -6.8, which is 0.15 inside the pad's back edge at -6.95, so its open end is hidden. Moving
    // the station or a tank means moving the pipe as well.
    const std::vector<Vector3> pipe{
        {4.1f, 0.12f, -8.6f}, {4.1f, 0.12f, -7.2f}, {1.1f, 0.12f, -7.2f}, {1.1f, 0.12f, -6.8f}};
    land.Put(Sweep(Rounded(pipe, 0.3f), 0.08f).Painted(ORANGE).Glossy() +
             Rod({2.6f, 0.12f, -8.3f}, {2.6f, 0.12f, -7.2f}, 0.08f).Painted(ORANGE).Glossy());
    land.Put((Cone(0.55f, 0.3f, RADAR_HEIGHT, 8).Faceted().Painted(WHITE) + Cylinder(0.62f, 0.14f, 0, 8).Painted(SLATE))
                 .At(RADAR));
    land.Put(Floodlight(), {1.45f, -7.6f}, -25);
    land.Put(Floodlight(), {-4.4f, -7.2f}, 30);
    land.Put(Drums(RED), {-4.3f, -9.4f});
    land.Put(FuelTruck(), {-5.6f, -11.3f});
    land.Put(ControlRoom(), {2.6f, -14.2f});
    land.Put(LongTank(0.55f, 1.8f, TEAL).At(0, 0.55f, 0).InRow(2, FORWARD * 1.5f), {-2.8f, -14.8f});
    land.Put(Container(RED) + Container(YELLOW).At(2, 0, 0), {-1, -17.6f});
}

/// Only a tablet or a tall phone shows much of them.
void Outskirts(Landscape& land) {
    // The two sides differ in colour, so they are put down one by one instead of being mirrored;
    // side flips the places and most angles.
    for (const float side : {-1.f, 1.f}) {
        land.Put(Container(side < 0 ? TEAL : ORANGE), {side * 6, -4.5f}, 90);
        land.Put(Floodlight(), {side * 5.6f, 0.2f}, side * -35);
        land.Put(Drums(side < 0 ? BLUE : COIN), {side * 5.8f, 2.6f});
        land.Put(TrafficCones(3), {side * 2.6f, 4.9f});
        land.Put(Container(side < 0 ? BLUE : RED), {side * 3.6f, 6.6f});
        land.Put(Truck(TEAL, Props::Crate().InRow(2, RIGHT * 0.7f)), {side * 3.8f, 12}, side * 70);
    }
}

/// The strip between the machines and the tray, which a tall phone shows: the site's stores, set down beside the road.
/// A square screen sees them only behind the tray.
void ByTheRoad(Landscape& land) {
    for (const float side : {-1.f, 1.f}) {
        land.Put(Props::Crate() + Props::Crate().At(0.56f, 0, 0.05f) + Props::Crate().At(0.28f, 0.5f, 0.02f),
                 {side * 1.95f, 6.1f}, side * 8);
        land.Put(Drums(side < 0 ? RED : TEAL), {side * 3.2f, 5.4f});
    }
}

void Radar(Part root) {
    const Shape bowl = Lathe({{0, 0}, {0.4f, 0.07f}, {0.75f, 0.3f}, {0.7f, 0.32f}, {0.38f, 0.13f}, {0, 0.07f}}, 16);
    const Shape feed = Rod({0.55f, 0.22f, 0}, UP * 0.7f, 0.02f, 4).Around(3).Painted(STEEL) +
                       (Sphere(0.08f, 8).At(0, 0.7f, 0) + Torus(0.73f, 0.04f, 16, 4).At(0, 0.31f, 0)).Painted(RED);
    // The tilt of 42 degrees is part of the mesh, because the clip keys the rotation of "dish"
    // itself, with x at 0.
    root.Child("dish", (bowl.Painted(WHITE).Glowing(0.25f) + feed).Turned(42, 0, 0).At(0, 0.15f, 0) +
                           Sphere(0.22f, 8).Painted(SLATE));
    // The last key repeats the first, so the loop has no jump.
    const auto sweep = AnimationClip::Loop(9).Turn("dish", {{0, {0, -70, 0}}, {4.5f, {0, 70, 0}}, {9, {0, -70, 0}}});
    root.Add<Animator>(MakeGraph({{"Sweep", sweep}}));
}

// This freight stands on ground that BuildRocketArea needs from level 1: the containers on
// ROCKET_STAIRS_SPOT, the truck on the plot at (-3.1, 2) and the cones at the second charger. Keep
// the places and levels in step.
void FreightUntilLevel1(Landscape& land) {
    land.Put(Container(BLUE) + Container(ORANGE).At(0.1f, 0, -1), {-2.9f, -0.6f}, -20);
    land.Put(FuelTruck(), {-3.1f, 2.2f}, 160);
    land.Put(TrafficCones(2), {-0.8f, 2.8f});
}

// It covers the level 2 plot at (3.1, -0.8).
void FreightUntilLevel2(Landscape& land) {
    land.Put(Truck(YELLOW, Props::Crate().InRow(2, RIGHT * 0.7f)), {3.1f, -1.6f}, 15);
    land.Put(TrafficCones(3), {3.1f, -0.4f});
}

// It surrounds the level 3 plot at (-3.15, -4.4).
void FreightUntilLevel3(Landscape& land) {
    land.Put(LongTank(0.45f, 1.3f, PURPLE).At(0, 0.5f, 0) + Box({0.2f, 0.4f, 0.8f}).InRow(2, RIGHT).Painted(SLATE),
             {-3.2f, -5.4f});
    land.Put(Drums(GREEN), {-2.7f, -4.1f});
    land.Put(Props::Crate(), {-3.8f, -4.2f}, 20);
}

}  // namespace

Shape HazardStripe(float length, float width) {
    // Rounded down, then spread over the whole length: 5.7 by 0.22 gives 12 bars, 0.475 apart. The
    // length must be at least twice the width, or there would be no bar to divide by.
    const int bars = static_cast<int>(length / (2 * width));
    const float half = width / 2;
    const Shape bar = Decal({{-width, -half}, {0, -half}, {width, half}, {0, half}}).At(0, 0.008f, 0).Painted(INK);
    return Plane({length, width}).Painted(COIN) + bar.InRow(bars, RIGHT * (length / bars));
}

void BuildLaunchSite(const Area& area) {
    Dress(area.Root().Child("landscape"), {Apron, Roads, BehindThePad, Outskirts, ByTheRoad});
    Dress(area.UntilLevel(1), {FreightUntilLevel1});
    Dress(area.UntilLevel(2), {FreightUntilLevel2});
    Dress(area.UntilLevel(3), {FreightUntilLevel3});
    Radar(area.Root().Child("radar").At(RADAR + UP * RADAR_HEIGHT));
}

}  // namespace stickworks
