/*
 * Lays the cave's floor and fills the space around it with rock, crystals, toadstools and
 * laboratory things. Walls and Furnishings add shapes to a shared Grotto, which BuildCave then
 * turns into just two meshes, one solid and one of additive light. The Grotto also holds the
 * random source, so the order of calls decides which colours, sizes and angles come out. The floor
 * alone gets a collider here; the rest is scenery.
 */
#include "content/stage/underground/Cave.h"

#include "content/stage/Landscape.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

using namespace Palette;

// Width along x and depth along z; the vector's y is therefore used as z below.
constexpr Vector2 CAVE_FLOOR{24, 50};
constexpr std::array CRYSTAL_COLORS{Rgb(0x35E0FF), Rgb(0xFF62C8), Rgb(0xB07BFF), Rgb(0x4DFFB8)};

/// Gathers the cave's things in two meshes: what is solid, and the pools of light that it casts on the floor.
struct Grotto {
    Shape solids;
    Shape glows;
    // The seed is fixed, so the cave does not change from one run to the next. Each draw moves the
    // sequence on, and adding or removing one alters whatever is built after it.
    Random chance{3};

    // A very flat cone whose rim is transparent and whose tip has an alpha of 0.6. Seen from
    // above, the shading from bottom to top becomes a fade from the centre outward. The height of
    // the given point is ignored, so crystals set up in the wall still light the floor, and 0.01
    // keeps the pool from flickering against it.
    void Glow(const Vector3& at, float radius, const Color& color) {
        glows += Cone(radius, 0, 0.02f).Shaded({Vector3(color), 0}, {Vector3(color), 0.6f}).At(at.x, 0.01f, at.z);
    }

    // The random turn comes before the stretch, so the rock is stretched along the true vertical,
    // and shading comes last, so that its foot is dark whichever way it was turned. Its centre is
    // raised by just 0.3 of its size, which leaves the lower part sunk in the ground.
    void Boulder(const Vector3& at, float size) {
        const Shape rock = Sphere(size, 6).Turned(Euler(chance.InBox(-ONE * 40.f, ONE * 40.f)));
        const Shape tall = rock.Scaled({1, chance.Range(0.8f, 1.25f), 0.9f}).Faceted();
        solids += tall.Shaded(Rgb(0x1D1846), Rgb(0x5C4FA8)).Glossy(0).At(at + UP * size * 0.3f);
    }

    // One colour is drawn for the shards and their pool of light, so they match. Around a nearly
    // upright shard lean four smaller ones, each within its own quarter: the first has a yaw of 20
    // to 70 degrees, the second 110 to 160, so neighbours stay at least 40 degrees apart.
    void Crystals(const Vector3& at, float size) {
        const Color color = chance.Pick(CRYSTAL_COLORS);
        const Shape shard = Lathe({{0.13f, 0}, {0.2f, 0.8f}, {0, 1.15f}}, 5).Faceted();
        const Shape lit = shard.Shaded(Darker(color, 0.25f), Lighter(color, 0.55f)).Glowing(0.55f).Glossy();
        Shape cluster = lit.Turned(0, 0, chance.Range(-10, 10));
        for (int i = 0; i < 4; ++i) {
            cluster +=
                lit.Scaled(chance.Range(0.45f, 0.75f)).Turned(chance.Range(28, 48), 90 * i + chance.Range(20, 70), 0);
        }
        // Scaled before it is moved, so the foot of the cluster stays at the given point whatever
        // its size.
        solids += cluster.Scaled(size).At(at);
        Glow(at, 1.5f * size, color);
    }

    void Toadstools(const Vector3& at) {
        const Color color = chance.Pick(CRYSTAL_COLORS);
        const Shape one = Cone(0.06f, 0.04f, 0.24f, 6).Painted(WHITE) + Dome(0.17f, 8).At(0, 0.22f, 0).Painted(color);
        solids += (one + one.Scaled(0.65f).At(0.25f, 0, 0.14f)).Glowing(0.8f).At(at);
        Glow(at, 0.7f, color);
    }
};

// The glowing liquid and the clear neck meet at the same point, radius 0.09 and height 0.24, so no
// gap shows. Change both profiles together.
Shape Flask(const Color& color) {
    return Lathe({{0.17f, 0}, {0.18f, 0.05f}, {0.09f, 0.24f}}, 10).Painted(color).Glowing(0.8f) +
           Lathe({{0.09f, 0.24f}, {0.055f, 0.32f}, {0.055f, 0.44f}, {0.08f, 0.46f}, {0, 0.46f}}, 10).Glossy();
}

Shape LaboratoryBench() {
    // The layers stand out one after another, frame at 0.06, dark glass at 0.07 and the trace at
    // 0.08, so none is hidden by or flickers against the one behind.
    const Shape screen = RoundedBox({0.66f, 0.5f, 0.12f}, 0.05f).Painted(WHITE) +
                         Box({0.54f, 0.38f, 0.14f}).Painted(INK) +
                         Sweep({{-0.22f, 0, 0.08f},
                                {-0.08f, 0, 0.08f},
                                {-0.02f, 0.13f, 0.08f},
                                {0.06f, -0.11f, 0.08f},
                                {0.11f, 0, 0.08f},
                                {0.22f, 0, 0.08f}},
                               0.018f, 4)
                             .Painted(CHARGE)
                             .Glowing();
    // The top is 0.1 thick and starts at 0.5, so the flasks stand at 0.6. Mirroring one leg twice
    // gives four.
    return Slab({1.8f, 0.1f, 0.8f}, 0.12f).At(0, 0.5f, 0).Painted(Rgb(0xD9DFEC)) +
           Rod({0.75f, 0, 0.28f}, {0.75f, 0.5f, 0.28f}, 0.05f).Mirrored().Mirrored(FORWARD).Painted(STEEL) +
           screen.Turned(-20, 0, 0).At(0.45f, 0.86f, -0.1f) + Flask(PINK).At(-0.2f, 0.6f, 0.12f) +
           Flask(TEAL).Scaled(1.25f).At(-0.6f, 0.6f, -0.05f);
}

/// Rock rises all round, far enough out for a tablet and a tall screen.
void Walls(Grotto& cave) {
    // Six rows of nine boulders, from z = -8.4 back to -18.9. The crystals are raised by 0.7 and
    // set 0.9 in front of their row, so that the rock does not swallow them.
    for (float z = -8.4f; z > -20; z -= 2.1f) {
        for (float x = -7.5f; x < 8; x += 1.9f) {
            cave.Boulder(Vector3(x, 0, z) + cave.chance.InBox({-0.4f, 0, -0.4f}, {0.4f, 0, 0.3f}),
                         cave.chance.Range(1, 1.5f));
        }
        for (const float x : {-5.f, -2.2f, 2.f, 4.6f})
            cave.Crystals({x + cave.chance.Range(-0.6f, 0.6f), 0.7f, z + 0.9f}, 1.25f);
    }
    for (const float side : {-1.f, 1.f}) {
        for (float z = -6.5f; z < 15; z += 1.7f) {
            cave.Boulder({side * cave.chance.Range(5.4f, 5.8f), 0, z}, cave.chance.Range(0.8f, 1.1f));
            // A second row further out, shifted by about half a step so that it fills the gaps of
            // the first.
            cave.Boulder({side * 7, 0, z + 0.8f}, 1.4f);
        }
        for (const float z : {-3.3f, 0.55f, 4.3f, 8.f, 12.f}) cave.Crystals({side * 4.35f, 0, z}, 0.8f);
    }
}

// The places are set by hand, but rocks, crystals and toadstools still draw from cave.chance, so
// reordering these lines changes their looks. Things stay within 4.1 of the middle, inside the
// crystals along the side walls at 4.35.
void Furnishings(Grotto& cave) {
    cave.solids += LaboratoryBench().Turned(0, -12, 0).At(2.8f, 0, -4.1f) + Props::Barrel(TEAL).At(2.2f, 0, -5.6f) +
                   Props::Barrel(PINK).At(2.8f, 0, -5.9f);
    cave.Boulder({-2.9f, 0.3f, -6.7f}, 1.3f);
    cave.Crystals({4, 0, -5.6f}, 1.3f);
    cave.Crystals({-4.1f, 0, -5.3f}, 1.2f);
    for (const Vector3& at :
         {Vector3(3.3f, 0, 0.5f), {-3.5f, 0, 0.5f}, {1.9f, 0, -3.1f}, {-1.2f, 0, 3.7f}, {2.4f, 0, 4.2f}}) {
        cave.Toadstools(at);
    }
    for (const Vector3& at : {Vector3(2.2f, 0, 6), {-2.6f, 0, 5.8f}, {0.3f, 0, 9}, {-2, 0, 12}, {2.3f, 0, 13}}) {
        cave.Crystals(at, 0.9f);
    }
    // The floor that a tall screen shows between the machines and the tray.
    for (const Vector3& at : {Vector3(-3.1f, 0, 5.3f), {3.3f, 0, 5.7f}, {-0.6f, 0, 6.6f}, {1.2f, 0, 4.6f}}) {
        cave.Toadstools(at);
    }
    for (const Vector3& at : {Vector3(3.9f, 0, 6.6f), {-3.9f, 0, 6.4f}, {0.6f, 0, 5.6f}, {-1.9f, 0, 4.4f}}) {
        cave.Crystals(at, 0.6f);
    }
    cave.Boulder({-2.4f, 0, 7.2f}, 0.55f);
    cave.Boulder({2.5f, 0, 7.4f}, 0.6f);
}

// At 9 a second and 3 to 5 seconds each, about 36 spores float per emitter. They grow from nothing
// and shrink back to it, so none pops in or out.
ParticleSettings Spores() {
    return {.rate = 9,
            .loop = true,
            .emitter = ParticleSettings::Emitter::Box,
            .boxSize = {10, 1, 14},
            .lifetime = {3, 5},
            .speed = {0.15f, 0.4f},
            .size = {0.12f, 0.24f},
            .sizeOverLife = Curve::Lines({{0, 0}, {0.3f, 1}, {1, 0}}),
            .palette = {CRYSTAL_COLORS.begin(), CRYSTAL_COLORS.end()},
            .additive = true};
}

}  // namespace

void BuildCave(Part root) {
    const Part floor = root.Child("floor", Plane(CAVE_FLOOR), SharedMaterial("caveFloor", {.shader = "CaveFloor"}));
    floor.OnLayer(Layers::GROUND).Tagged(Tags::GROUND).WithoutShadow();
    // The box is 0.1 thick and centred at -0.05, so its top is level with the visible floor at y =
    // 0.
    floor.Add<BoxCollider>(Vector3(CAVE_FLOOR.x, 0.1f, CAVE_FLOOR.y), UP * -0.05f);

    Grotto cave;
    Walls(cave);
    Furnishings(cave);
    root.Child("rocks", cave.solids);
    // Kept apart from the rocks because light needs an unlit, additive material and must cast no
    // shadow.
    root.Child("glows", cave.glows, SharedMaterial("caveGlow", {.shader = "Unlit", .blend = Blend::Additive}))
        .WithoutShadow();
    root.Child("spores").At(0, 0.8f, -2).Add<ParticleSystem>(Spores());
    // The two boxes are 14 deep and 11 apart, so they overlap by 3 and leave no empty band between
    // them.
    root.Child("nearSpores").At(0, 0.8f, 9).Add<ParticleSystem>(Spores());
}

}  // namespace stickworks
