/*
 * Dresses the quay and the basin with scenery. BuildHarbour hangs it all below one "harbour" part:
 * Waterfront and Freight put still pieces into a shared Landscape, which is finished once both are
 * through, while the lighthouse, crane, buoys and gulls get parts of their own that looping clips
 * move. A clip names the child that it moves, so the name given to Child and the one in Turn, Move
 * or Scale must stay the same. Loops end on the pose they began with, or a full turn away from it,
 * so that they repeat without a jump.
 */
#include "content/stage/ship/Harbour.h"

#include "content/stage/Geometry.h"
#include "content/stage/Landscape.h"
#include "engine/animation/AnimationGraph.h"

namespace stickworks {
namespace {

using namespace Palette;
using namespace Props;

constexpr float LANTERN_Y = 1.95f;
// The jib, its stays, the red ball and the hanging crate are all placed from this point, so moving
// it keeps them together.
constexpr Vector3 JIB_TIP{0, 1.35f, -1.5f};

Shape LighthouseTower() {
    Shape tower = Cylinder(0.62f, 0.2f, 0.05f).Painted(STEEL);
    for (int band = 0; band < 4; ++band) {
        // Each band narrows by 0.04 and the next starts with the radius at which it ended: 0.5 to
        // 0.46, then 0.46 to 0.42. The four reach from 0.2 to 1.72, where the dark gallery at 1.7
        // hides the upper edge.
        const float radius = 0.5f - 0.04f * band;
        tower += Cone(radius, radius - 0.04f, 0.38f).At(0, 0.2f + 0.38f * band, 0).Painted(band % 2 == 0 ? WHITE : RED);
    }
    return tower.Glowing(0.2f) + RoundedBox({0.24f, 0.4f, 0.1f}, 0.05f).At(0, 0.36f, 0.46f).Painted(INK) +
           Cylinder(0.5f, 0.08f, 0.03f).At(0, 1.7f, 0).Painted(INK) +
           Torus(0.47f, 0.025f, 16, 4).At(0, 1.92f, 0).Painted(WHITE) +
           Cylinder(0.25f, 0.5f).At(0, 1.76f, 0).Painted(YELLOW).Glowing() +
           (Cone(0.33f, 0.03f, 0.3f) + Sphere(0.07f, 6).At(0, 0.33f, 0)).At(0, 2.26f, 0).Painted(RED).Glossy();
}

void Lighthouse(Part lighthouse) {
    const Shape ray = Cone(0.1f, 0.42f, 2).Shaded(Rgb(0xFFF2A0, 0.75f), Rgb(0xFFF2A0, 0)).Turned(90, 0, 0);
    const MaterialRef light = SharedMaterial("lightRay", {.shader = "Unlit", .blend = Blend::Alpha});
    lighthouse.Showing(LighthouseTower())
        .Child("rays", ray.Around(2), light)
        .At(UP * (LANTERN_Y + 0.1f))
        .WithoutShadow();
    // Linear, because easing would slow the rays down at the seam of each loop.
    Repeat(lighthouse, AnimationClip::Loop(7).Turn("rays", {{0, 0}, {7, {0, 360, 0}}}, Ease::Linear));
}

void Crane(Part crane) {
    const Shape jib = Rod({0.14f, 0.3f, -0.2f}, JIB_TIP, 0.055f).Mirrored() + Rod({0, 1, 0.2f}, {0, 0.4f, 0.2f}, 0.05f);
    const Shape cabin = (RoundedBox({0.62f, 0.52f, 0.8f}, 0.1f).At(0, 0.26f, 0.08f) + jib).Painted(COIN).Glossy() +
                        Box({0.66f, 0.2f, 0.3f}).At(0, 0.32f, -0.06f).Painted(Rgb(0x7FCBFF)) +
                        (Rod({0, 1, 0.2f}, JIB_TIP, 0.018f) + Rod(JIB_TIP, JIB_TIP - UP * 0.7f, 0.018f)).Painted(INK) +
                        Sphere(0.1f, 8).At(JIB_TIP).Painted(RED) + Crate().Scaled(0.8f).At(JIB_TIP - UP * 1.1f);
    // The pedestal is shown by the crane part itself and the cabin is a child, so the clip swings
    // cabin, jib and crate while the pedestal stands. The cone is 0.6 high, which is where the
    // cabin sits.
    crane.Showing(Cylinder(0.42f, 0.12f, 0.03f).Painted(INK) + Cone(0.28f, 0.2f, 0.6f).Painted(STEEL));
    crane.Child("cabin", cabin).At(0, 0.6f, 0);
    Repeat(crane, AnimationClip::Loop(14).Turn("cabin", {{0, {0, 0, 0}}, {7, {0, 40, 0}}, {14, {0, 0, 0}}}));
}

void Buoy(Part mooring, const Color& color) {
    const Shape body = Torus(0.2f, 0.11f, 12, 6).Painted(color) + Cone(0.17f, 0.11f, 0.3f, 10).Painted(WHITE) +
                       Cone(0.11f, 0.05f, 0.25f, 10).At(0, 0.3f, 0).Painted(color) +
                       Sphere(0.08f, 8).At(0, 0.6f, 0).Painted(YELLOW).Glowing();
    // The clip moves this child and not the mooring, so its offsets count from the place on the
    // water that BuildHarbour gave the mooring.
    mooring.Child("buoy", body.Glossy());
    Repeat(mooring, AnimationClip::Loop(3)
                        .Turn("buoy", {{0, {4, 0, -10}}, {1.5f, {-4, 0, 10}}, {3, {4, 0, -10}}})
                        .Move("buoy", {{0, 0}, {0.75f, UP * 0.06f}, {2.25f, UP * -0.04f}, {3, 0}}));
}

Shape GullBody() {
    return (Sphere(0.11f, 8).Scaled({1, 0.9f, 2}) + Sphere(0.08f, 8).At(0, 0.07f, 0.2f)).Painted(WHITE).Glowing(0.4f) +
           Cone(0.035f, 0, 0.12f, 5).Turned(90, 0, 0).At(0, 0.06f, 0.26f).Painted(ORANGE);
}

/// It circles the part once in so many seconds.
void Gull(Part center, float radius, float seconds) {
    const auto wings = [] {
        const Shape wing = Sphere(0.1f, 6).Scaled({2.3f, 0.25f, 1}).At(0.22f, 0, 0).Painted(WHITE) +
                           Sphere(0.07f, 6).Scaled({1.8f, 0.3f, 0.9f}).At(0.45f, 0, -0.02f).Painted(SLATE);
        return wing.Turned(0, 0, 22).Mirrored().Glowing(0.4f);
    };
    // Turning the center carries the gull round at this offset. As the yaw grows, a part at
    // -radius moves toward +z, where the beak points; at +radius the gull would fly tail first.
    // The roll of -12 lowers the wing on the side of the center, so it leans into the curve.
    const Part gull = center.Child("gull", SharedMesh("gull", GullBody)).At(-radius, 0, 0).Turned(0, 0, -12);
    gull.Child("wings", SharedMesh("gullWings", wings));
    // The flap is a change of height, not a rotation. The wings are built with a tilt of 22
    // degrees, so a point 0.45 out lies about 0.17 up; scaled by 1.6 it rises to 0.27, and by 0.1
    // it drops to 0.02.
    Repeat(gull, AnimationClip::Loop(0.7f).Scale(
                     "wings", {{0, {0.9f, 1.6f, 1}}, {0.35f, {1.05f, 0.1f, 1}}, {0.7f, {0.9f, 1.6f, 1}}}));
    Repeat(center, AnimationClip::Loop(seconds).Turn("", {{0, 0}, {seconds, {0, 360, 0}}}, Ease::Linear));
}

Shape Container(const Color& color) {
    // The ribs are 0.04 taller and 0.06 deeper than the box, so they stand out of its faces
    // instead of lying in them.
    const Shape ribs = Box({0.07f, 0.68f, 0.9f}).InRow(7, RIGHT * 0.22f).Painted(Lighter(color, 0.3f));
    return (RoundedBox({1.8f, 0.64f, 0.84f}, 0.05f, 1).Painted(color) + ribs).At(0, 0.32f, 0);
}

Shape RopeCoil() {
    return (Torus(0.24f, 0.06f, 12, 4) + Torus(0.12f, 0.06f, 10, 4) + Torus(0.19f, 0.06f, 12, 4).At(0, 0.09f, 0))
        .At(0, 0.05f, 0)
        .Painted(Rgb(0xE2B373));
}

void Waterfront(Landscape& land) {
    const Shape bollard =
        Lathe({{0.15f, 0}, {0.1f, 0.08f}, {0.1f, 0.24f}, {0.16f, 0.28f}, {0.13f, 0.36f}, {0, 0.38f}}, 10);
    // Stones 0.58 wide stand 1.2 apart, and the second color is the same row shifted by 0.6, which
    // fills the gaps.
    const Shape kerb = RoundedBox({0.58f, 0.1f, 0.26f}, 0.04f, 1).InRow(11, RIGHT * 1.2f);
    land.Put(kerb.Painted(COIN) + kerb.At(0.6f, 0, 0).Painted(INK), {-0.3f, QUAY_EDGE_Z + 0.1f});
    for (const float x : {-5.6f, -2.9f, -1.1f, 5.6f})
        land.Put(bollard.Painted(SLATE).Glossy(), {x, QUAY_EDGE_Z + 0.45f});

    const Shape pile = Cylinder(0.14f, 0.9f, 0.04f, 8).Painted(WOOD) + Torus(0.14f, 0.04f, 8, 3).At(0, 0.7f, 0);
    land.Put(pile.At(BASIN_HALF_WIDTH, -0.55f, -12).InRow(9, FORWARD * 1.6f).Mirrored());
    land.Put(Crate() + Crate().Scaled(0.75f).Turned(0, 20, 0).At(0, 0.52f, 0), {-2.1f, -3.75f}, -8);
    land.Put(Barrel(BLUE), {-2.85f, -3.5f});
    land.Put(RopeCoil(), {-1.45f, -4.2f});

    const Shape islet = Dome(1, 14).Scaled({1.25f, 0.35f, 1.6f}).Painted(SAND) + Rock(0.8f).At(0.7f, 0.05f, 0.9f);
    // Ships pass at x = 3.8 and x = -3.8, so the islet has to stay narrow and near the middle.
    land.Put(islet.At(0, SEA_Y - 0.05f, 0), {0, -13.6f});
    land.Grow(Landscape::Plant::Tree, {-0.1f, -13.8f}, 0.8f);
}

/// Only its inner edge is seen on a phone.
void Freight(Landscape& land) {
    // The upper container starts at 0.66, the top of the lower one's ribs: 0.32 + 0.68 / 2.
    land.Put(Container(RED) + Container(WHITE).Turned(0, 6, 0).At(0, 0.66f, 0), {5.5f, -2}, 90);
    land.Put(Container(BLUE) + Container(COIN).Turned(0, -5, 0).At(0, 0.66f, 0), {-5.5f, 2.6f}, 90);
    land.Put(Container(GREEN), {-5.5f, -2.2f}, 90);
    land.Put(Container(TEAL), {3.2f, 5.4f}, 4);
    land.Put(Container(ORANGE), {-3.3f, 5.5f}, -5);
    for (const Vector2& at : {Vector2(5.1f, 2), {5.5f, 2.8f}, {1.6f, 5.3f}, {-6.4f, -3.6f}})
        land.Put(Crate(), at, 20 * at.y);
    for (const Vector2& at : {Vector2(5, 3.7f), {-1.6f, 5.2f}, {-4.9f, 4.3f}, {6.4f, -3.5f}}) land.Put(Barrel(RED), at);
    land.Put(RopeCoil(), {-3.9f, 0.45f});
    land.Put(GullBody().At(0, 0.1f, 0), {3.7f, 0.45f}, -70);
    for (const Vector2& at : {Vector2(4.4f, 8.4f), {-4.2f, 8}, {2, 12}, {-3, 12.6f}})
        land.Grow(Landscape::Plant::Bush, at);
    // The two meadows leave the strip between x = -1.1 and x = 1.1 bare.
    land.Meadow({{1.1f, 7}, {7, 14}}, 10);
    land.Meadow({{-7, 7}, {-1.1f, 14}}, 10);
}

}  // namespace

void BuildHarbour(const Area& area) {
    const Part root = area.Root().Child("harbour");
    Landscape land(root);
    Waterfront(land);
    Freight(land);
    land.Finish();

    Lighthouse(root.Child("lighthouse").At(-3.85f, 0, QUAY_EDGE_Z + 0.95f));
    Crane(root.Child("crane").At(3.95f, 0, QUAY_EDGE_Z + 0.9f));
    // Both moorings can bear the same name, since each clip is repeated on its own mooring and
    // looks for "buoy" there.
    Buoy(root.Child("mooring").At(1.3f, SEA_Y, -10.4f), RED);
    Buoy(root.Child("mooring").At(-1.3f, SEA_Y, -10.4f), GREEN);
    Gull(root.Child("gullCircle").At(-2, 3, -5.6f), 1.5f, 8);
    Gull(root.Child("gullCircle").At(1.6f, 3.4f, -6), 2.1f, 11);
}

}  // namespace stickworks
