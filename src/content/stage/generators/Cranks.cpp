/*
 * Builds two machines worked by a crank: a hand-turned generator with a bulb, and the stands with
 * cranks beside a belt. Both take their wheel from CrankWheel and enter seats, renderers and
 * moving parts through Rig, which appends them, so the order of the calls decides the index of
 * each entry. The range of the lamp serves as its switch: Filament reads it every frame and swaps
 * the bulb's mesh to match.
 */
#include "content/stage/generators/Rig.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Script.h"
#include "production/generators/GeneratorFunc_HandleCrank.h"

namespace stickworks::Generators {
namespace {

// The human stands on the mat, so its height is added to bring his grip into the space of the
// stand.
constexpr Vector3 HAND_PIVOT = CRANK_GRIP.center + UP * MAT_HEIGHT;
constexpr Vector3 BELT_PIVOT = CONVEYOR_GRIP.center + UP * MAT_HEIGHT;
constexpr Vector3 BULB{0.46f, 1.36f, 0.1f};
constexpr float BULB_RADIUS = 0.23f;
/// From the middle of the belt to a seat.
constexpr float BELT_SEAT_DISTANCE = 1.08f;

/// A cogwheel beside a human's fist, on the side given, with its handle at the top. The origin is the middle of the
/// circle that the fist goes round.
Shape CrankWheel(const Circle& grip, float radius) {
    // 1 or -1, which puts the cog 0.15 outward of the fist on either side. A grip centred on x = 0
    // would give 0 and shrink the handle to a point.
    const float side = glm::sign(grip.center.x);
    const Shape cog = Extrude(Gear(10, radius, radius * 0.8f), 0.08f).Turned(0, 90, 0).Painted(COIN).Glossy();
    const Shape wheel = cog + Drum(radius * 0.56f, 0.1f, RED, 12);
    return wheel.At(RIGHT * side * 0.15f) +
           Rod({-side * 0.04f, grip.radius, 0}, {side * 0.12f, grip.radius, 0}, 0.036f).Painted(WHITE);
}

/// Shows the lit bulb for as long as its lamp is on.
class Filament : public Script {
public:
    // Whatever mesh the bulb carries at this moment is kept as the dark one, so the script must be
    // added while the bulb is still unlit.
    Filament(const Light& lamp, Renderer& bulb) : lamp(lamp), bulb(bulb), dark(bulb.mesh) {}

protected:
    void OnFrame(float /*deltaTime*/) override { bulb.mesh = lamp.range > 0 ? lit : dark; }

private:
    const Light& lamp;
    Renderer& bulb;
    MeshRef dark;
    MeshRef lit = SharedMesh("generator.litBulb", [] {
        return Sphere(BULB_RADIUS).Shaded(COIN, Lighter(YELLOW, 0.4f)).Glossy(1).Glowing(0.7f);
    });
};

Shape DarkBulb() {
    return Sphere(BULB_RADIUS).Painted(Lighter(STEEL, 0.6f)).Glossy(1);
}

Shape CrankHousing() {
    const Shape cabinet = RoundedBox({0.22f, 0.98f, 0.56f}, 0.09f).At(0.48f, 0.49f, 0.16f).Painted(SLATE).Glossy() +
                          Bolt().Scaled(0.3f).At(0.48f, 0.62f, 0.44f).Painted(YELLOW) +
                          Slab({0.34f, 0.1f, 0.72f}, 0.1f, 0.03f).At(0.46f, 0, 0.16f).Painted(INK);
    // The socket starts at 0.95, just inside the cabinet that ends at 0.98, and its cone ends at
    // 0.95 + 0.14 + 0.12 = 1.21. The bulb reaches down to 1.36 - 0.23 = 1.13, so no gap shows.
    // Only x and z follow BULB; a change of its height needs a new 0.95 too.
    const Shape socket =
        Cylinder(0.1f, 0.14f, 0, 10).Painted(STEEL) + Cone(0.11f, 0.18f, 0.12f, 10).At(0, 0.14f, 0).Painted(INK);
    return FootMat(RED) + cabinet + socket.Glossy().At(BULB.x, 0.95f, BULB.z);
}

ParticleSettings BulbGlow() {
    return {.rate = 4,
            .loop = true,
            .playOnEnable = false,
            .localSpace = true,
            .lifetime = 0.6f,
            .speed = 0,
            .size = 1.1f,
            .palette = {YELLOW},
            .colorOverLife = {Color(1, 1, 1, 0), Color(1, 1, 1, 0.22f), Color(1, 1, 1, 0)}};
}

ParticleSettings BulbSparks() {
    return {.rate = 8,
            .loop = true,
            .playOnEnable = false,
            .emitter = ParticleSettings::Emitter::Sphere,
            .radius = BULB_RADIUS,
            .lifetime = 0.4f,
            .speed = {0.9f, 1.3f},
            .size = {0.14f, 0.22f},
            .sizeOverLife = Curve::Lines({{0, 1}, {1, 0}}),
            .palette = {YELLOW, WHITE},
            .shape = ParticleSettings::Shape::Star};
}

void BuildLamp(const Rig& rig, Part housing) {
    const Part bulb = rig.Piece(housing, "bulb", DarkBulb).At(BULB);
    const Part flag = rig.Moving(bulb.Child("lamp"));
    auto& lamp = flag.Add<Light>();
    lamp.color = Lighter(YELLOW, 0.4f);
    // Starts switched off, in step with the dark mesh that the bulb has now.
    lamp.range = 0;
    flag.Add<Filament>(lamp, bulb.GetRenderer());
    rig.Moving(bulb.Child("glow")).Add<ParticleSystem>(BulbGlow());
    rig.Moving(bulb.Child("sparks")).Add<ParticleSystem>(BulbSparks());
}

// The mesh is turned back by UPRIGHT_ANGLE, so a part turned by that angle about x has its handle
// at the top.
Shape HandCrank() {
    return CrankWheel(CRANK_GRIP, 0.38f).Turned(-GeneratorFunc_HandleCrank::UPRIGHT_ANGLE, 0, 0);
}

Shape BeltCrank() {
    return CrankWheel(CONVEYOR_GRIP, 0.32f).Turned(90, 0, 0);
}

/// The second stand is the first turned about, so that each human has the belt on his left.
Shape BeltStands(int seats) {
    const Shape post = RoundedBox({0.2f, 0.8f, 0.42f}, 0.08f).At(-0.46f, 0.4f, BELT_PIVOT.z).Painted(ORANGE).Glossy();
    return (FootMat(ORANGE) + post).At(RIGHT * BELT_SEAT_DISTANCE).Around(seats);
}

}  // namespace

void BuildHandCranks(const Rig& rig) {
    constexpr Lineup LINEUPS[] = {{55, 0, 0.2f}, {50, 1.3f, 0.15f, 0.2f}, {42, 0.8f, 0.05f, 0.45f}};
    for (int i = 0; i < rig.seats; ++i) {
        // The human and his machine together are centred on the bay.
        const Part stand = rig.Bay(i, LINEUPS[rig.seats - 1]).Child("stand").At(-0.26f, 0, -0.08f);
        rig.Seat(stand).At(UP * MAT_HEIGHT);
        // A seat enters seven moving parts: crank, housing, pivot, grip, lamp, glow and sparks.
        // The crank of seat 2 is thus at index 14, and one more Moving call here would shift all
        // that follow.
        rig.Moving(rig.Piece(stand, "handCrank", HandCrank).At(HAND_PIVOT));
        const Part housing = rig.Moving(rig.Piece(stand, "crankHousing", CrankHousing));
        rig.Moving(stand.Child("pivot").At(HAND_PIVOT));
        rig.Moving(stand.Child("grip"));
        BuildLamp(rig, housing);
    }
}

void BuildBeltHandles(const Rig& rig) {
    // The number of seats is part of the name because meshes are shared by name; otherwise stands
    // for one and for two would get the same mesh.
    rig.Piece(rig.root, fmt::format("beltStands{}", rig.seats), [seats = rig.seats] { return BeltStands(seats); });
    for (int i = 0; i < rig.seats; ++i) {
        const Part stand =
            rig.root.Child("stand").At(RIGHT * BELT_SEAT_DISTANCE * (i == 0 ? 1.f : -1.f)).Turned(0, 180.f * i, 0);
        rig.Seat(stand).At(UP * MAT_HEIGHT);
        // Made with Child instead of Piece, which keeps the crank out of the renderers. The turn
        // of -90 cancels the 90 in the mesh, so the handle rests at the top, where restTip is.
        rig.Moving(
            stand.Child("beltCrank", SharedMesh("generator.beltCrank", BeltCrank)).At(BELT_PIVOT).Turned(-90, 0, 0));
        rig.Moving(stand.Child("restTip").At(BELT_PIVOT + UP * CONVEYOR_GRIP.radius));
        rig.Moving(stand.Child("pivot").At(BELT_PIVOT));
        rig.Moving(stand.Child("grip"));
    }
}

}  // namespace stickworks::Generators
