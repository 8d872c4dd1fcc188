/*
 * Builds the UFO area: the station at the wreck, the wheat field with its crop circles, the
 * crater, the pasture toward the player, and the sky that is seen during the flight. The ground
 * pieces go into one Landscape that is finished after the last of them, and the sky hangs below a
 * part of its own. One Random passes through field, crater and sky in turn, so a change in how
 * often an earlier one draws alters the look of all that come later. Ground points are pairs of x
 * and z.
 */
#include "content/stage/ufo/UfoArea.h"

#include "content/stage/Geometry.h"
#include "content/stage/Landscape.h"
#include "content/stage/ufo/UfoStation.h"

namespace stickworks {
namespace {

using namespace Palette;

// The station, the crater, the bare patch in the wheat and the line of the flight sky all take
// their place from this point.
constexpr Vector2 WRECK{0, -3.6f};
constexpr float CRATER_RADIUS = 3.3f;
/// Deep enough that the tallest screen sees no bare ground beyond it.
constexpr Rect FIELD{{-6.8f, -17.5f}, {6.8f, -0.6f}};
constexpr Color WHEAT = Rgb(0xF7CF5A);
constexpr Color STRAW = Rgb(0xE6B650);
constexpr Color EARTH = Rgb(0xB98A62);

struct CropCircle {
    Vector2 center;
    float radius;
};
constexpr CropCircle CROP_CIRCLES[] = {{{2.9f, -8.3f}, 1.35f}, {{-2.7f, -9}, 1.05f}, {{0.1f, -8.2f}, 0.6f}};

Shape WheatSheaf() {
    // With only four sides an ear stays cheap, which counts here: the field tries about 700 places
    // with three ears each.
    const Shape ear = Lathe({{0.012f, 0}, {0.015f, 0.36f}, {0.075f, 0.48f}, {0, 0.74f}}, 4);
    return ear.Turned(13, 0, 0).At(0, 0, 0.05f).Around(3).Shaded(STRAW, Lighter(WHEAT, 0.35f)).Glowing(0.3f);
}

void WheatField(Landscape& land, Random& chance) {
    land.Lay(Slab({FIELD.Size().x, 0.02f, FIELD.Size().y}, 1, 0).Painted(STRAW), FIELD.Center());
    for (const auto& [center, radius] : CROP_CIRCLES) {
        land.Lay(Disc(radius).At(0, 0.03f, 0).Painted(Lighter(WHEAT, 0.55f)) +
                     Torus(radius * 0.55f, 0.07f, 20, 4).At(0, 0.02f, 0).Painted(STRAW),
                 center);
    }
    // Keeps sheaves 0.2 clear of each circle. The wreck is tested as one more circle, with a
    // radius of 3.5, so wheat starts 3.7 from it: a point at (0, -7.2) is 3.6 away and stays bare.
    const auto isFlattened = [](const Vector2& point) {
        const auto holds = [&](const CropCircle& circle) {
            return glm::distance(point, circle.center) < circle.radius + 0.2f;
        };
        return holds({WRECK, CRATER_RADIUS + 0.2f}) || std::ranges::any_of(CROP_CIRCLES, holds);
    };
    const Shape sheaf = WheatSheaf();
    for (float z = FIELD.min.y + 0.4f; z < FIELD.max.y - 0.2f; z += 0.62f) {
        for (float x = FIELD.min.x + 0.4f; x < FIELD.max.x - 0.2f; x += 0.5f) {
            // Shifts each sheaf by up to 0.1 along both axes to break up the grid. The shift comes
            // before the test, so it is the final place that is checked.
            const Vector2 point = Vector2(x, z) + Vector2(chance.InBox(-ONE, ONE)) * 0.1f;
            // Three ears stand evenly round the sheaf, so it looks the same again after 120
            // degrees and a wider range would add nothing.
            if (!isFlattened(point)) land.Lay(sheaf.Turned(0, chance.Range(0, 120), 0), point);
        }
    }
}

void Crater(Landscape& land, Random& chance) {
    // The two discs lie 0.01 apart in height, and above the straw, so that none of the surfaces
    // flicker against each other.
    land.Lay(Disc(CRATER_RADIUS, 32).At(0, 0.03f, 0).Painted(EARTH) +
                 Disc(2.3f, 32).At(0, 0.04f, 0).Painted(Darker(EARTH, 0.25f)),
             WRECK);
    // Open toward the player, where the humans come in.
    for (float bearing = 50; bearing <= 310; bearing += 13) {
        // Bearing 0 points toward +z, so running from 50 to 310 leaves 100 degrees open on that
        // side. The 21 clods stand about 0.75 apart, and even the smallest is 0.77 wide, so they
        // join into a rim.
        const Vector3 onRim = AngleAxis(bearing, UP) * FORWARD * CRATER_RADIUS;
        const Shape clod = Dome(chance.Range(0.32f, 0.5f), 7).Faceted().Scaled({1.2f, 0.7f, 1});
        land.Put(clod.Painted(Lighter(EARTH, chance.Range(0, 0.25f))), WRECK + Vector2(onRim.x, onRim.z), bearing);
    }
    const Shape cog = Extrude(Gear(8, 0.3f, 0.22f), 0.08f).Turned(70, 0, 0).At(0, 0.12f, 0).Painted(STEEL).Glossy();
    land.Put(cog, {0.3f, -0.5f}, 30);
    land.Put(cog.Scaled(0.7f), {-2.2f, -1.5f}, 200);
}

Shape Cow() {
    // One leg becomes two across the body and then four from front to back.
    const Shape leg = Cylinder(0.08f, 0.32f, 0, 6).At(0.17f, 0, 0.3f).Mirrored().Mirrored(FORWARD).Painted(WHITE);
    const Shape patches = Sphere(0.2f, 8).At(0.13f, 0.66f, -0.18f) + Sphere(0.16f, 8).At(-0.16f, 0.66f, 0.14f);
    const Shape head = RoundedBox({0.4f, 0.38f, 0.38f}, 0.13f).Painted(WHITE) +
                       RoundedBox({0.36f, 0.2f, 0.18f}, 0.08f).At(0, -0.09f, 0.19f).Painted(Lighter(PINK, 0.4f)) +
                       Sphere(0.04f, 6).At(0.1f, 0.08f, 0.18f).Mirrored().Painted(INK) +
                       Cone(0.05f, 0, 0.16f, 6).Turned(0, 0, -25).At(0.13f, 0.15f, 0).Mirrored().Painted(COIN);
    return leg + RoundedBox({0.58f, 0.54f, 0.95f}, 0.22f).At(0, 0.55f, 0).Painted(WHITE) + patches.Painted(INK) +
           head.At(0, 0.85f, 0.55f);
}

void Pasture(Landscape& land) {
    using Plant = Landscape::Plant;
    land.Put(Cow(), {-4, 0.7f}, 50);
    land.Put(Cow().Scaled(0.7f), {-3.7f, 1.9f}, -120);
    land.Put(Props::HayBale(), {4.1f, 2.7f}, 20);
    land.Put(Props::Crate(), {-4.1f, 2.9f}, 15);
    for (const float side : {-1.f, 1.f}) {
        land.Put(Props::Fence({side * 2.9f, -0.5f}, {side * 6.8f, -0.5f}));
        land.Grow(Plant::Bush, {side * 5.6f, 2});
        land.Grow(Plant::Tree, {side * 6.2f, 5});
        land.Grow(Plant::FruitTree, {side * 5.4f, 8.6f}, 0.9f);
        land.Grow(Plant::Bush, {side * 3.2f, 11.5f});
        land.Grow(Plant::Bush, {side * 2.1f, 6.8f}, 0.7f);
        // The sides are set off from the middle, 3.9 or -3.9, so the smaller x comes first on both
        // sides. Multiplying both corners by side would swap them on the left.
        land.Meadow({{side * 3.9f - 2.6f, 0.2f}, {side * 3.9f + 2.6f, 15}}, 150);
        land.Grow(Plant::Tree, {side * 4.4f, 13.5f}, 1.1f);
        land.Grow(Plant::Bush, {side * 6.3f, 11.8f});
    }
    // A tall screen sees the way in down to the tray: the farm's leavings and the stones of the track line it.
    land.Put(Props::HayBale(), {-2.3f, 4.6f}, -35);
    land.Put(Props::HayBale().Scaled(0.8f), {-2.9f, 5.3f}, 60);
    land.Put(Props::LogPile(), {3.3f, 7.9f}, 15);
    land.Put(Props::Stump(), {-3.6f, 10.2f});
    land.Put(Cow().Scaled(0.85f), {4.6f, 4.3f}, 140);
    land.Put(Props::Barrel(BLUE), {2.6f, 9.6f});
    // Seven pairs of stones, from z = 1.4 to 11.6. Size, offset and turn are worked out from z, so
    // the track looks irregular without drawing from the shared Random.
    for (float z = 1.4f; z < 12; z += 1.7f) {
        land.Put(Props::Rock(0.22f + 0.05f * std::fmod(z, 1.3f)), {1.15f + 0.1f * std::sin(z), z}, z * 40);
        land.Put(Props::Rock(0.18f), {-1.2f - 0.1f * std::cos(z), z + 0.8f}, z * 70);
    }
    land.Meadow({{-0.9f, 2}, {0.9f, 12}}, 10);
    land.Butterfly({0, 2.4f}, PINK);
    land.Butterfly({-3.5f, 7.5f}, YELLOW);
}

Shape Cloud(Random& chance) {
    // One wide puff in the middle holds the four random ones together, which overlap it.
    Shape puffs = Sphere(1, 12).Scaled({1.3f, 0.8f, 1});
    for (int puff = 0; puff < 4; ++puff) {
        const Vector3 at(chance.Range(-1.4f, 1.4f), chance.Range(-0.15f, 0.35f), chance.Range(-0.4f, 0.4f));
        puffs = puffs + Sphere(chance.Range(0.55f, 0.85f), 10).At(at);
    }
    return puffs.Painted(WHITE).Glowing(0.35f);
}

/// What the camera passes as it looks up after the UFO: clouds, then stars and planets. Each lies along the line from
/// the camera through the UFO at some height of its climb, a little beyond it and inside the camera's far plane, so
/// that the climb has something to pass; the usual camera, which looks down, never sees them.
void FlightSky(Part sky, Random& chance) {
    const Vector3 eye = CAMERA_OFFSET;
    const Vector3 rise(WRECK.x, 0, WRECK.y);
    // Gives a point at a distance from the eye: elevation 0 looks level toward the wreck and 90
    // straight up, and aside shifts it to the right. The eye must not stand directly above the
    // wreck, or the level direction would have no length to normalize.
    const auto along = [&](float elevation, float distance, float aside) {
        const Vector3 toward = glm::normalize(Vector3(rise.x - eye.x, 0, rise.z - eye.z));
        return eye + (toward * std::cos(glm::radians(elevation)) + UP * std::sin(glm::radians(elevation))) * distance +
               RIGHT * aside;
    };
    int cloud = 0;
    // Ten clouds, 6.5 degrees apart from -2 to 56.5, so the climb passes them at even steps while
    // distance, shift and size vary.
    for (float elevation = -2; elevation < 62; elevation += 6.5f) {
        const float distance = chance.Range(88, 112);
        const Vector3 at = along(elevation, distance, chance.Range(-4.5f, 4.5f));
        sky.Child(fmt::format("cloud{}", cloud++), Cloud(chance).Scaled(chance.Range(2.2f, 3.6f)))
            .At(at)
            .WithoutShadow();
    }
    // The last seconds look almost straight up after the UFO: a field of stars there, thickest where the camera ends,
    // and the planets that it is flying off to.
    const Shape star = Sphere(1, 8).Painted(WHITE).Glowing();
    for (int twinkle = 0; twinkle < 110; ++twinkle) {
        // The power crowds the stars toward 90 degrees: a draw of 0.5 gives about 77 and not 70,
        // and a draw of 1 gives the lowest, 50.
        const float elevation = 90 - 40 * std::pow(chance.Range(0.f, 1.f), 1.6f);
        const Vector3 at = along(elevation, chance.Range(105, 120), chance.Range(-12, 12));
        // The remainder is 0 for each third star, which turns gold; the others are white.
        sky.Child("star", star.Scaled(chance.Range(0.18f, 0.42f)).Painted(twinkle % 3 ? WHITE : COIN))
            .At(at)
            .WithoutShadow();
    }
    const Shape ringed = Sphere(1, 20).Painted(PURPLE).Glowing(0.4f) +
                         Torus(1.7f, 0.28f, 32, 6).Scaled({1, 0.25f, 1}).Painted(COIN).Glowing(0.5f).Turned(20, 0, 15);
    // Nearer than the stars, which they hide.
    sky.Child("planet", ringed.Scaled(1.6f)).At(along(80, 95, 3.5f)).WithoutShadow();
    // At 95 the planets are nearer than the nearest stars at 105, and their sideways shifts keep
    // them off the UFO's line.
    sky.Child("moon", Sphere(1, 16).Painted(TEAL).Glowing(0.4f).Scaled(0.9f)).At(along(72, 95, -3.5f)).WithoutShadow();
    sky.Child("moon", Sphere(1, 16).Painted(PINK).Glowing(0.4f).Scaled(0.6f)).At(along(87, 95, -2.5f)).WithoutShadow();
}

}  // namespace

Area BuildUfoArea(GameEnvironment& stage) {
    const Area area(stage, "UFO", Area::Place(3), {{}});
    area.info.largeMachineEntities.push_back(
        &BuildUfoStation(area.Level(0).Child("UFO_Station").At(WRECK.x, 0, WRECK.y)));

    Landscape land(area.Root().Child("landscape"));
    // The fixed seed gives the same field, crater and sky on each build.
    Random chance(3);
    WheatField(land, chance);
    Crater(land, chance);
    Pasture(land);
    land.Finish();
    // Must stay after the field and the crater to keep its look, since it goes on drawing from the
    // same Random.
    FlightSky(area.Root().Child("sky"), chance);
    return area;
}

}  // namespace stickworks
