/*
 * Builds a furnace with push bars spread evenly round it like spokes, and a walking place behind
 * each bar. Each seat is a child of its bar and so shares the bar's angle. Nothing is entered
 * through Rig::Moving; the parts hang from the root and go round with it.
 */
#include "content/stage/generators/Rig.h"
#include "engine/render/ParticleSystem.h"

namespace stickworks::Generators {
namespace {

constexpr float TRACK_HEIGHT = 0.08f;
/// Where a pusher walks, in the space of his bar, which lies along +x.
constexpr Vector3 PUSHER{0.74f, TRACK_HEIGHT, -PUSH_GRIP.z};
constexpr float CHIMNEY_TOP = 1.62f;

/// The same from every side, since the whole of it turns.
Shape FurnaceBody() {
    // The layers of the track end at 0.07, 0.075 and 0.08, since surfaces at one height would
    // flicker through each other.
    const Shape track = Cylinder(1.06f, TRACK_HEIGHT - 0.01f, 0.02f, 28).Painted(SLATE) +
                        Disc(0.98f, 28).At(UP * (TRACK_HEIGHT - 0.005f)).Painted(WHITE) +
                        Plane({0.42f, 0.1f}).At(0.72f, TRACK_HEIGHT, 0).Around(12).Painted(Lighter(ORANGE, 0.5f));
    const Shape belly =
        Lathe({{0.34f, 0.1f}, {0.42f, 0.4f}, {0.45f, 0.7f}, {0.41f, 0.95f}, {0.29f, 1.14f}, {0.14f, 1.22f}})
            .Painted(RED);
    const Shape collars =
        Cylinder(0.42f, 0.2f, 0.04f).Painted(INK) + Torus(0.42f, 0.06f, 16, 5).At(0, 0.5f, 0).Painted(COIN);
    // The pipe starts at 1.18, inside the belly that ends at 1.22, and ends at 1.58, which is
    // where CHIMNEY_TOP - 0.04 puts the ring.
    const Shape chimney = Cylinder(0.15f, 0.4f, 0, 12).At(0, 1.18f, 0).Painted(SLATE) +
                          Torus(0.16f, 0.06f, 12, 5).At(0, CHIMNEY_TOP - 0.04f, 0).Painted(INK) +
                          Disc(0.14f, 12).At(0, CHIMNEY_TOP - 0.03f, 0).Painted(ORANGE).Glowing();
    const Shape porthole =
        Torus(0.14f, 0.04f, 10, 4).Painted(INK) + Dome(0.13f, 10).Scaled({1, 0.4f, 1}).Shaded(ORANGE, YELLOW).Glowing();
    // At height 0.84 the belly's outline is about 0.43 wide, between 0.45 at 0.7 and 0.41 at 0.95,
    // so the portholes sit right on its wall.
    return track + (belly + collars + chimney).Glossy() + porthole.Turned(74, 0, 0).At(0, 0.84f, 0.43f).Around(4);
}

Shape PushBar() {
    // The pusher's feet are at TRACK_HEIGHT, so this is the height of his hands.
    const float height = TRACK_HEIGHT + PUSH_GRIP.y;
    return (Rod({0.35f, height, 0}, {1, height, 0}, 0.05f).Painted(WOOD) +
            Sphere(0.085f, 8).At(1.03f, height, 0).Painted(COIN))
        .Glossy();
}

ParticleSettings ChimneyFlames() {
    return {.rate = 14,
            .loop = true,
            .coneAngle = 10,
            .radius = 0.06f,
            .lifetime = {0.5f, 0.8f},
            .speed = {0.6f, 0.9f},
            .size = {0.3f, 0.42f},
            .sizeOverLife = Curve::Lines({{0, 0.7f}, {0.25f, 1}, {1, 0}}),
            .colorOverLife = {YELLOW, ORANGE, RED},
            .shape = ParticleSettings::Shape::Disc};
}

}  // namespace

void BuildFurnace(const Rig& rig) {
    rig.Piece(rig.root, "furnace", FurnaceBody)
        .Child("flames")
        .At(UP * CHIMNEY_TOP)
        .Add<ParticleSystem>(ChimneyFlames());
    for (int i = 0; i < rig.seats; ++i) {
        // With three seats the bars stand at 0, 120 and 240 degrees. PUSHER sets the human back by
        // the reach of his grip, which brings his hands onto the bar at z = 0.
        rig.Seat(rig.Piece(rig.root, "pushBar", PushBar).Turned(0, 360.f * i / rig.seats, 0)).At(PUSHER);
    }
}

}  // namespace stickworks::Generators
