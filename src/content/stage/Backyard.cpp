/*
 * Builds the scenery of the first area from simple shapes and sets it out on the ground, where a
 * Vector2 is (x, z) and the right of the screen is -x. Functions that return a Shape model a prop
 * round its own origin; those that take a Landscape place props, plants and meadows. BuildBackyard
 * passes the latter to Dress in three groups, one for the area's root and one each for the parts
 * of levels 1 and 2.
 */
#include "content/stage/Backyard.h"

#include "content/stage/Landscape.h"

namespace stickworks {
namespace {

using namespace Palette;
using namespace Props;
using Plant = Landscape::Plant;

constexpr Vector2 SHED{0, -8.35f};
// Measured from the shed's origin. The chimney is modelled downward from this point and the smoke
// starts at it, so moving it moves both.
constexpr Vector3 CHIMNEY_TOP{-0.75f, 2.25f, -0.1f};
constexpr float FENCE_Z = -8.9f;
constexpr Color BLOSSOM = Rgb(0xFFB3D1);
constexpr Color AUTUMN = Rgb(0xFFC247);

// Boxes 0.46 wide at steps of 0.39 overlap by 0.07, and their tilt of 7 degrees lifts each outer
// edge over the next box, like shingles. The slope is then turned down by 31 degrees to fit the
// gable in Shed, which falls 0.72 over 1.2. Mirroring adds the other slope, and the rod covers the
// ridge.
Shape ShedRoof() {
    Shape slope;
    for (int row = 0; row < 4; ++row) {
        const Color color = row % 2 == 0 ? RED : Rgb(0xFF7472);
        slope += Box({0.46f, 0.1f, 1.9f}).Turned(0, 0, 7).At(0.2f + 0.39f * row, 0, 0).Painted(color);
    }
    return slope.Turned(0, 0, -31).Mirrored() + Rod(FORWARD * -0.93f, FORWARD * 0.93f, 0.09f).Painted(WHITE);
}

/// Its front, in the xy plane.
Shape ShedFront() {
    // Stands a flat outline upright, half of `depth` in front of the plane. The depth therefore
    // orders the layers: the blue door leaves at 0.05 show before their white frame at 0.03.
    const auto panel = [](const Vector2& size, float depth, const Color& color) {
        return Decal(RoundedRectangle(size, 0.07f, 2)).Turned(90, 0, 0).At(0, 0, depth / 2).Painted(color);
    };
    const Shape door = panel({0.94f, 1.1f}, 0.06f, WHITE) + panel({0.37f, 0.98f}, 0.1f, BLUE).InRow(2, RIGHT * 0.4f) +
                       Disc(0.035f, 6).Turned(90, 0, 0).At(0.08f, 0, 0.07f).Mirrored().Painted(COIN);
    const Shape window = panel({0.46f, 0.5f}, 0.06f, WHITE) +
                         Plane({0.15f, 0.17f})
                             .Turned(90, 0, 0)
                             .At(0, 0, 0.04f)
                             .InRow(2, RIGHT * 0.19f)
                             .InRow(2, UP * 0.21f)
                             .Painted(Rgb(0x7FCBFF)) +
                         Box({0.5f, 0.12f, 0.16f}).At(0, -0.33f, 0.06f).Painted(WOOD) +
                         Dome(0.08f, 5).InRow(3, RIGHT * 0.15f).At(0, -0.27f, 0.08f).Painted(PINK);
    const Shape emblem =
        Decal(Gear(8, 0.22f, 0.16f)).Turned(90, 0, 0).At(0, 0, 0.04f).Painted(COIN) + panel({0.14f, 0.14f}, 0.12f, INK);
    return door.At(0, 0.52f, 0) + window.At(0.84f, 0.72f, 0).Mirrored() + emblem.At(0, 1.4f, 0);
}

Shape Shed() {
    // ShedFront is set at z = 0.85, half of this depth of 1.7, so the two change together.
    const Shape walls = Extrude({{-1.2f, 0}, {1.2f, 0}, {1.2f, 1.25f}, {0, 1.97f}, {-1.2f, 1.25f}}, 1.7f, 0.03f);
    // All of it hangs below y = 0, so that the opening lands on CHIMNEY_TOP. The shaft reaches
    // down to -0.85, which is 1.4 above the ground and under the roof at that place.
    const Shape chimney = Box({0.32f, 0.8f, 0.32f}).At(0, -0.45f, 0).Painted(Rgb(0xD9DFEC)) +
                          Box({0.42f, 0.12f, 0.42f}).At(0, -0.07f, 0).Painted(STEEL) +
                          Plane({0.24f, 0.24f}).Painted(INK);
    return (walls.Painted(Rgb(0xFFE9B8)) + ShedFront().At(0, 0, 0.85f)).Glowing(0.4f) +
           ShedRoof().At(0, 2.03f, -0.04f) + chimney.At(CHIMNEY_TOP) +
           Slab({1.3f, 0.07f, 0.5f}, 0.1f, 0.02f).At(0, 0, 1.05f).Painted(Rgb(0xD9DFEC));
}

Shape Duck() {
    return Sphere(0.15f, 8).Scaled({1.3f, 0.8f, 1}).At(0, 0.08f, 0).Painted(YELLOW) +
           Sphere(0.095f, 8).At(0.12f, 0.24f, 0).Painted(YELLOW) +
           Cone(0.045f, 0.02f, 0.09f, 5).Turned(0, 0, -90).At(0.19f, 0.23f, 0).Painted(ORANGE) +
           Sphere(0.018f, 4).At(0.16f, 0.28f, 0.07f).Mirrored(FORWARD).Painted(INK);
}

Shape Pond() {
    constexpr Vector3 OVAL{1.25f, 1, 0.85f};
    // The colour follows the distance from the centre, which runs from 0 to 1 only while the disc
    // has radius 1. Stretched first, it would reach 1.25.
    const Shape water = Disc(1, 20).With(
        [](Vertex& vertex) { vertex.color = Lerp(Rgb(0x3FA9F5), Rgb(0x8FE0FF), glm::length(vertex.position)); });
    const Shape lily = Disc(0.15f, 8).Painted(Rgb(0x4CCB6A));
    // Only the water and its rim are stretched, so the lilies, the duck and the rocks keep their
    // proportions. The lilies lie 0.02 above the water.
    return (water.At(0, 0.03f, 0) + Torus(1.03f, 0.1f, 20, 5).Painted(Rgb(0xD9DFEC))).Scaled(OVAL) +
           lily.At(-0.6f, 0.05f, 0.25f) + lily.Scaled(0.7f).At(-0.3f, 0.05f, 0.48f) +
           Flower(PINK).At(-0.6f, -0.1f, 0.25f) + Duck().Turned(0, -25, 0).At(0.3f, 0, -0.05f) +
           Rock(0.5f).At(1.05f, 0, -0.5f) + Rock(0.32f).At(1.3f, 0, -0.1f);
}

Shape VegetableBed() {
    const Shape cabbage =
        Dome(0.15f, 7).At(0, 0.03f, 0).Painted(Rgb(0xB4EE84)) + Cone(0.12f, 0.22f, 0.08f, 6).Painted(GREEN);
    const Shape pumpkin = Sphere(0.18f, 8).Scaled({1, 0.8f, 1}).At(0, 0.1f, 0).Painted(ORANGE) +
                          Cone(0.035f, 0.02f, 0.1f, 4).At(0, 0.23f, 0).Painted(GREEN);
    // Tufts stand closer than the crops but fill about the same width: six at 0.31 span 1.55, four
    // at 0.5 span 1.5.
    const Vector3 step = RIGHT * 0.5f;
    const Shape crops = cabbage.InRow(4, step).At(0, 0, 0.5f) + pumpkin.InRow(4, step) +
                        Tuft().Scaled(1.4f).InRow(6, step * 0.62f).At(0, 0, -0.52f);
    return Slab({2.3f, 0.14f, 1.8f}, 0.12f, 0.03f).Painted(WOOD) +
           (Plane({2.08f, 1.58f}).Painted(Rgb(0x86573C)) + crops).At(0, 0.15f, 0);
}

Shape Picnic() {
    const Shape stripe = Plane({0.2f, 1.4f}).InRow(4, RIGHT * 0.4f);
    Shape canopy;
    // Tilted by 110 degrees, a gore reaches 0.77 out and drops 0.28. Ten edges of 0.5 just close a
    // ring at that radius, so count, width, length and tilt depend on each other. The count must
    // also be even, or two neighbours would share a colour.
    for (int i = 0; i < 10; ++i) {
        const Shape gore = Extrude({{0, 0}, {0.25f, 0.82f}, {-0.25f, 0.82f}}, 0.02f).Turned(110, 36.f * i, 0);
        canopy += gore.Painted(i % 2 == 0 ? WHITE : TEAL);
    }
    const Shape parasol = canopy.At(0, 1.35f, 0) + Rod({}, UP * 1.4f, 0.03f).Painted(WHITE);
    const Shape basket = Cone(0.17f, 0.22f, 0.2f, 8).Painted(WOOD) +
                         Torus(0.19f, 0.02f, 10, 3).Turned(90, 0, 0).At(0, 0.18f, 0).Painted(WOOD) +
                         Sphere(0.08f, 6).InRow(2, RIGHT * 0.15f).At(0, 0.23f, 0.04f).Painted(RED);
    return Box({1.8f, 0.04f, 1.4f}).Painted(WHITE) + stripe.At(0, 0.03f, 0).Painted(Lighter(RED, 0.25f)) +
           basket.At(0.35f, 0.03f, 0.2f) + parasol.Turned(0, 0, 6).At(-0.7f, 0, -0.3f);
}

void AroundTheShed(Landscape& land) {
    land.Put(Shed(), SHED);
    // The fence starts 1.3 from the middle, and the shed, 1.2 to each side, fills the gap.
    // Mirroring is about x = 0, so this fits only while SHED.x is 0.
    land.Put(Fence({1.3f, FENCE_Z}, {7.8f, FENCE_Z}).Mirrored());
    const Vector3 poleTop{4.3f, 1.6f, FENCE_Z + 0.3f};
    land.Put((Bunting({1.25f, 1.35f, -7.8f}, poleTop) + Rod({poleTop.x, 0, poleTop.z}, poleTop, 0.04f).Painted(WOOD))
                 .Mirrored());
    land.Put(Crate() + Crate().Scaled(0.75f).Turned(0, 25, 0).At(0, 0.52f, 0), {1.65f, -7.55f}, 10);
    land.Put(Barrel(BLUE), {-1.55f, -7.5f});
    land.Put(Barrel(COIN), {-1.95f, -7.85f});
    land.Meadow({{2.4f, -8.6f}, {7.5f, -7.1f}}, 12);
    land.Meadow({{-7.5f, -8.6f}, {-2.6f, -7.1f}}, 12);
    land.Butterfly({3, -7.6f}, WHITE);
}

/// Fills the top of a tall screen.
void Woods(Landscape& land) {
    land.Grow(Plant::Tree, {2.6f, -10}, 1.05f, BLOSSOM);
    land.Grow(Plant::Tree, {-4.5f, -10.1f}, 1.1f, AUTUMN);
    land.Grow(Plant::FruitTree, {-2.5f, -10.3f});
    // The first point names its type because a list of bare braces gives the loop nothing to
    // deduce it from.
    for (const Vector2& at :
         {Vector2(4.6f, -10.3f), {-6.7f, -10.6f}, {-0.9f, -12.9f}, {3.3f, -15.4f}, {-3.6f, -16.6f}}) {
        land.Grow(Plant::Pine, at, 1.15f);
    }
    for (const Vector2& at :
         {Vector2(6.6f, -10.8f), {1.2f, -13.2f}, {5.2f, -13.8f}, {-3.4f, -13.9f}, {-5.6f, -14.2f}, {0.1f, -16.4f}}) {
        land.Grow(Plant::Tree, at, 1.1f);
    }
    for (const Vector2& at : {Vector2(3.6f, -9.9f), {-3.5f, -9.9f}, {5.7f, -9.9f}, {2, -16.8f}, {-1.8f, -16}}) {
        land.Grow(Plant::Bush, at);
    }
    land.Meadow({{-7, -18}, {7, -10}}, 24);
}

/// Only their inner edge is seen on a phone; a tablet shows the rest.
void Verges(Landscape& land) {
    land.Grow(Plant::FruitTree, {6, -5.2f});
    land.Grow(Plant::Pine, {6.3f, -1.5f});
    land.Grow(Plant::Tree, {5.9f, 4.4f}, 1, AUTUMN);
    land.Grow(Plant::Tree, {-6.1f, -4.6f}, 1, BLOSSOM);
    land.Grow(Plant::Tree, {-6.2f, -1.3f}, 0.9f);
    land.Grow(Plant::Pine, {-5.7f, 4.6f});
    for (const Vector2& at :
         {Vector2(4.8f, -3.6f), {-4.8f, -3.5f}, {4.9f, -7}, {-5, -6.7f}, {4.8f, 3.4f}, {-4.8f, 1.9f}}) {
        land.Grow(Plant::Bush, at, 0.9f);
    }
    land.Put(Rock(0.6f) + Rock(0.3f).At(0.3f, 0, 0.45f), {4.6f, 1.5f});
    land.Put(Mushroom() + Mushroom().Scaled(0.7f).At(0.25f, 0, 0.15f), {-4.4f, 3.3f});
    land.Put(HayBale(), {-6.3f, -7.4f}, 30);
    for (const float side : {-1.f, 1.f}) {
        land.Meadow({{4.5f * side, -7}, {7.8f * side, -0.9f}}, 12);
        land.Meadow({{4.3f * side, 1.2f}, {7.8f * side, 8}}, 12);
        land.Meadow({{2.7f * side, -4.2f}, {4.2f * side, -3.2f}}, 3);
        land.Meadow({{1.4f * side, 3.5f}, {4.2f * side, 4.6f}}, 5);
    }
    land.Butterfly({-3.4f, -3.4f}, YELLOW);
}

/// Mostly behind the tray and the buttons, until a tall screen moves those down.
void Foreground(Landscape& land) {
    land.Put(HayBale(), {-2.1f, 5.7f}, 20);
    land.Put(Rock(0.7f), {-3.3f, 5.9f});
    land.Put(LogPile(), {2.1f, 5.8f}, -20);
    land.Put(Stump(), {3.3f, 5.6f});
    land.Meadow({{-3.8f, 6.2f}, {-1.1f, 6.6f}}, 3);
    for (const Vector2& at : {Vector2(4.4f, 8.2f), {-4.6f, 7.9f}, {1.6f, 11.6f}, {-3.4f, 12.4f}, {3.8f, 13.2f}}) {
        land.Grow(Plant::Bush, at);
    }
    land.Grow(Plant::Tree, {5.8f, 10.6f});
    land.Grow(Plant::FruitTree, {-5.6f, 11.2f});
    land.Meadow({{1.1f, 7.4f}, {7, 14}}, 8);
    land.Meadow({{-7, 10.4f}, {-1.1f, 14}}, 6);
}

// Covers the places of the three plots that InitArea.cpp builds for level 1: the picnic at (-2.6,
// 2.5), for example, lies over the front plot at (-2.45, 2.1). The other front plot belongs to
// level 0, so nothing is put there.
void GardenUntilLevel1(Landscape& land) {
    land.Put(Picnic(), {-2.6f, 2.5f}, 10);
    land.Lay(VegetableBed(), {3, -1.8f});
    land.Lay(Pond(), {-3, -1.8f});
    land.Butterfly({2.8f, -1.6f}, ORANGE);
}

// Covers the two back plots of level 2, at x = 2.3 and -2.3, z = -5.6.
void GardenUntilLevel2(Landscape& land) {
    land.Grow(Plant::FruitTree, {3.2f, -5.2f}, 0.9f);
    land.Grow(Plant::Bush, {2.1f, -5});
    land.Put(HayBale(), {-2.3f, -5.9f}, -25);
    land.Put(LogPile(), {-3.4f, -5.6f}, 15);
    land.Put(Stump() + Mushroom().At(0.5f, 0, 0.2f), {-2.6f, -4.7f});
    land.Meadow({{1.8f, -6.7f}, {4, -4.5f}}, 8);
    land.Meadow({{-4.1f, -6.8f}, {-3, -4.4f}}, 5);
}

}  // namespace

// Each Dress call fills a Landscape of its own, so the meshes of a garden hang on its own part and
// stay apart from the lasting scenery. The smoke has to add the shed's position itself, which
// gives (-0.75, 2.25, -8.45).
void BuildBackyard(const Area& area) {
    Dress(area.Root().Child("landscape"), {AroundTheShed, Woods, Verges, Foreground});
    Dress(area.UntilLevel(1), {GardenUntilLevel1});
    Dress(area.UntilLevel(2), {GardenUntilLevel2});
    AddChimneySmoke(area.Root().Child("smoke").At(Vector3(SHED.x, 0, SHED.y) + CHIMNEY_TOP));
}

}  // namespace stickworks
