/*
 * Models the four rockets and registers each as a template. Small helpers turn outlines into
 * hulls, bands, noses, fins and boosters, and one function for each rocket joins them about a
 * vertical axis with the base near y = 0. ROCKET_MODELS ties a name to that function, the meter's
 * place and the colour of the flame. When a template is built, BuildRocket shows the shape, adds
 * the hidden exhaust and the meter, and hands both to the rocket's components.
 */
#include "content/stage/rocket/Rockets.h"

#include "content/art/Parts.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/util/ConfigNode.h"
#include "game/components/StationComponents.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr int HULL_SIDES = 20;
// The foot of the nozzles and the origin of the exhaust share this height, so the flame starts at
// the nozzle's mouth.
constexpr float NOZZLE_Y = 0.2f;

/// A hull has nearly no shade, or its upright side would be dull under the high sun.
Shape Hull(const Outline& profile, const Color& color) {
    return Lathe(profile, HULL_SIDES).Painted(color).Glossy().Glowing(0.25f);
}

// A ring with edges bevelled by 0.02. Its radius has to exceed that of the hull beneath, or it
// would vanish inside.
Shape Band(float radius, float from, float to, const Color& color) {
    return Hull({{radius - 0.02f, from}, {radius, from + 0.02f}, {radius, to - 0.02f}, {radius - 0.02f, to}}, color);
}

Shape Nose(float radius, float from, float length, const Color& color) {
    // A profile of unit size, scaled to fit: for a radius of 0.61 from 2.65 with a length of 1.05,
    // the point (0.66, 0.6) becomes about (0.40, 3.28). Callers mostly pass a radius a little over
    // the hull's, which covers the seam.
    Outline profile{{0, 0}, {1, 0}, {0.9f, 0.3f}, {0.66f, 0.6f}, {0.34f, 0.86f}, {0.14f, 0.97f}, {0, 1}};
    for (Vector2& point : profile) point = {point.x * radius, from + point.y * length};
    return Hull(profile, color);
}

Shape Nozzle(float radius) {
    // The nozzle reaches from 0.2 to 0.52, and the bodies above begin at about 0.5 or lower, so no
    // gap shows.
    return Cone(radius, radius * 0.6f, 0.32f, 12).At(0, NOZZLE_Y, 0).Painted(SLATE).Glossy();
}

Shape Fin(const Outline& outline, const Color& color) {
    return Extrude(outline, 0.12f, 0.04f).Painted(color).Glossy().Glowing(0.25f);
}

Shape Porthole(float radius) {
    // The dome is flattened along its own axis before the turn of 78 degrees, which then points
    // the window forward and slightly up.
    const Shape glass = Dome(radius, 12).Scaled({1, 0.35f, 1}).Painted(Rgb(0x7FD4FF)).Glowing(0.5f);
    return (Torus(radius, 0.05f, 16, 5).Painted(STEEL) + glass).Glossy().Turned(78, 0, 0);
}

Shape Booster(float radius, float height, const Color& body, const Color& trim) {
    // The nose adds 2.4 radii to the height, so a booster of 0.22 by 2.5 ends near 3.03.
    return Nozzle(radius) + Hull({{0, 0.45f}, {radius, 0.45f}, {radius, height}}, body) +
           Band(radius + 0.02f, 0.6f, 0.78f, trim) + Nose(radius + 0.01f, height, radius * 2.4f, trim);
}

Shape ClassicRocket() {
    // The fin's inner edge lies inside the hull, so the two join without a gap. Its tip is 1.12
    // out, more than the gate's half width of 1.1, but the turn of 40 degrees brings that to about
    // 0.86 along x. The two mirrorings make four fins.
    const Shape fin = Fin({{0.45f, 0.65f}, {0.85f, 0.3f}, {0.92f, 0}, {1.12f, 0}, {1.1f, 0.75f}, {0.6f, 1.5f}}, RED);
    const Outline body{{0, 0.5f}, {0.48f, 0.5f}, {0.64f, 0.95f}, {0.7f, 1.5f}, {0.68f, 2.1f}, {0.6f, 2.65f}};
    return Nozzle(0.42f) + Hull(body, WHITE) + Band(0.55f, 0.46f, 0.62f, RED) + Nose(0.61f, 2.65f, 1.05f, RED) +
           fin.Turned(0, 40, 0).Mirrored().Mirrored(FORWARD) + Porthole(0.2f).At(0, 2.32f, 0.65f);
}

Shape SpaceShuttle() {
    const Color foam = Rgb(0xF58A3C);
    const Shape tank = Hull({{0, 0.5f}, {0.4f, 0.55f}, {0.5f, 0.8f}, {0.5f, 2.7f}}, foam) +
                       Band(0.52f, 2.55f, 2.7f, Darker(foam, 0.2f)) + Nose(0.5f, 2.7f, 0.8f, foam);
    // The dark rod follows the edge between two points of the wing's outline, (1.02, 0.72) and
    // (0.5, 1.3), and has to move with them.
    const Shape wing = Fin({{0.2f, 0.5f}, {1.02f, 0.42f}, {1.02f, 0.72f}, {0.5f, 1.3f}, {0.2f, 2.2f}}, WHITE) +
                       Rod({1.02f, 0.72f, 0}, {0.5f, 1.3f, 0}, 0.07f).Painted(INK) +
                       Box({0.34f, 0.12f, 0.14f}).At(0.72f, 0.65f, 0).Painted(BLUE);
    const Shape cockpit = RoundedBox({0.17f, 0.17f, 0.1f}, 0.04f, 1).Turned(-20, 20, 0).At(0.11f, 2.33f, 0.33f);
    const Shape orbiter = Hull({{0, 0.48f}, {0.38f, 0.48f}, {0.4f, 2.05f}, {0.34f, 2.45f}, {0.24f, 2.7f}}, WHITE) +
                          Nose(0.24f, 2.7f, 0.28f, INK) + Nozzle(0.3f) +
                          (wing + cockpit.Painted(BLUE).Glossy()).Mirrored();
    // The tank with its boosters stands 0.4 behind the axis and the orbiter 0.4 before it, so that
    // the pair is balanced over the middle of the pad.
    return (tank + Booster(0.22f, 2.5f, WHITE, BLUE).At(0.73f, 0, 0).Mirrored()).At(0, 0, -0.4f) +
           orbiter.At(0, 0, 0.4f);
}

Shape HeavyLifter() {
    // Only the lowest outline starts at radius 0. The upper ones are open below, where the stage
    // beneath hides them.
    const Shape stages = Hull({{0, 0.5f}, {0.56f, 0.5f}, {0.56f, 2.1f}}, YELLOW) +
                         Hull({{0.58f, 2.1f}, {0.4f, 2.4f}}, INK) + Hull({{0.4f, 2.4f}, {0.4f, 2.9f}}, WHITE) +
                         Band(0.42f, 2.82f, 2.96f, INK) + Nose(0.4f, 2.96f, 0.55f, YELLOW);
    // The nose ends at 3.51, so the rod starts inside it. Its end at 3.9 makes this the tallest
    // rocket, which SHAFT_DEPTH must hide.
    const Shape escapeTower = Rod(UP * 3.4f, UP * 3.9f, 0.04f) + Cone(0.1f, 0.04f, 0.16f, 8).At(0, 3.62f, 0);
    return Nozzle(0.45f) + stages + escapeTower.Painted(RED) + Porthole(0.12f).At(0, 2.62f, 0.4f) +
           (Booster(0.26f, 1.5f, WHITE, GREEN).At(0.72f, 0, 0.38f) +
            Booster(0.26f, 2, WHITE, GREEN).At(0.66f, 0, -0.5f))
               .Mirrored();
}

Shape StarCruiser() {
    const Outline body{{0, 0.5f}, {0.4f, 0.5f}, {0.56f, 1}, {0.58f, 1.9f}, {0.48f, 2.6f}, {0.3f, 3.1f}};
    // The booster's band reaches 0.85 + 0.21 = 1.06 from the axis, only just within the gate's
    // half width of 1.1.
    const Shape wing = Fin({{0.4f, 0.7f}, {0.85f, 0.55f}, {0.85f, 1.3f}, {0.45f, 2.3f}}, COIN) +
                       Booster(0.19f, 1.5f, WHITE, PINK).At(0.85f, 0, 0);
    const Shape canopy = Sphere(0.27f).Scaled({1, 1.5f, 1}).At(0, 2.55f, 0.32f).Painted(TEAL).Glossy().Glowing(0.6f);
    const Shape halo = Torus(0.8f, 0.06f).At(0, 2.95f, 0).Painted(TEAL).Glowing() +
                       Rod({0.3f, 2.7f, 0}, {0.8f, 2.95f, 0}, 0.04f).Mirrored().Painted(WHITE);
    return Nozzle(0.36f) + Hull(body, PURPLE) + Nose(0.31f, 3.1f, 0.75f, COIN) + wing.Mirrored() + canopy + halo;
}

// The name is both the template's name and the key of its meter in the config. The meter's z is
// about the radius of the hull at that height, which half sinks the panel into the hull.
struct RocketModel {
    const char* name;
    Shape (*shape)();
    /// The middle of its meter.
    Vector3 meter;
    Color flame;
};

constexpr RocketModel ROCKET_MODELS[] = {
    {"rocket.classic", ClassicRocket, {0, 1.33f, 0.68f}, ORANGE},
    {"rocket.shuttle", SpaceShuttle, {0, 1.35f, 0.78f}, ORANGE},
    {"rocket.heavy", HeavyLifter, {0, 1.33f, 0.55f}, RED},
    {"rocket.cruiser", StarCruiser, {0, 1.4f, 0.56f}, TEAL},
};

std::vector<MeterInfo> Meter(Part panel, const ConfigNode& config) {
    constexpr float HEIGHT = 1.25f;
    constexpr float GAP = 0.04f;
    panel.Showing(RoundedBox({0.58f, HEIGHT + 0.1f, 0.2f}, 0.07f).At(0, 0, -0.04f).Painted(STEEL).Glowing(0.3f));

    // The count divides the height, and each pitch must exceed GAP, so it has to be from 1 to 31.
    const int count = config["segments"].Int(1);
    const float pitch = HEIGHT / count;
    // The cell's base is at its origin, so "_Top" below is simply its height. One mesh serves all
    // segments, and only the renderers' properties are their own.
    const MeshRef cell = Box({0.46f, pitch - GAP, 0.04f}).At(0, (pitch - GAP) / 2, 0).Glowing(0.6f).ToMesh();
    std::vector<MeterInfo> segments;
    for (int i = 0; i < count; ++i) {
        // Segments are listed from the bottom up, with half a gap at either end. Five of them have
        // a pitch of 0.25 and a height of 0.21; the first base is at -0.605 and the last top at
        // 0.605.
        const Part segment = panel.Child("segment", cell).At(0, pitch * i + (GAP - HEIGHT) / 2, 0.05f).WithoutShadow();
        segment.GetRenderer().properties.Set("_Top", pitch - GAP);
        segments.push_back({&segment.GetRenderer(), config["fillMax"].Positive()});
    }
    return segments;
}

/// The jet reaches through the pad, so until the lift-off only the fire and the smoke that spill sideways are seen.
void Exhaust(Part exhaust, const Color& flame) {
    const Shape jet = Lathe({{0, -2.3f}, {0.3f, -1.3f}, {0.5f, -0.55f}, {0.45f, -0.2f}, {0.3f, 0}}, 12);
    exhaust.Child("jet", jet.Shaded(flame, Lighter(YELLOW, 0.6f)).Glowing()).WithoutShadow();
    // The jet hangs from its origin at the nozzle, so scaling changes its length and width while
    // its top stays attached. Equal first and last keys keep the loop smooth.
    const auto flicker = AnimationClip::Loop(0.14f).Scale("jet", {{0, 1}, {0.07f, {1.15f, 0.8f, 1.15f}}, {0.14f, 1}});
    exhaust.Add<Animator>(MakeGraph({{"Burn", flicker}}));

    // A puff grows until 65% of its life and then shrinks to nothing, so it doesn't pop out of
    // sight.
    const Curve billow = Curve::Lines({{0, 0.25f}, {0.3f, 0.85f}, {0.65f, 1}, {1, 0}});
    // At 70 a second, each living 0.3 to 0.5 seconds, about 28 puffs burn at once; the
    // longer-lived smoke comes to about 90. The shared meshes carry no flame colour, which comes
    // from the palette, so all rockets can use them.
    exhaust.Child("fire").Turned(180, 0, 0).Add<ParticleSystem>(ParticleSettings{
        .rate = 70,
        .loop = true,
        .coneAngle = 90,
        .radius = 0.5f,
        .lifetime = {0.3f, 0.5f},
        .speed = {2.5f, 4},
        .gravity = -4,
        .size = {0.4f, 0.75f},
        .sizeOverLife = billow,
        .palette = {flame, YELLOW, Lighter(flame, 0.3f)},
        .mesh = SharedMesh("firePuff", [] { return Sphere(0.5f, 8).Glowing(); }),
    });
    exhaust.Child("smoke")
        .At(0, -0.5f, 0)
        .Turned(180, 0, 0)
        .Add<ParticleSystem>(ParticleSettings{
            .rate = 32,
            .loop = true,
            .coneAngle = 90,
            .radius = 1,
            .lifetime = {2.2f, 3.4f},
            .speed = {1.5f, 4},
            .gravity = -0.8f,
            .drag = 1.6f,
            .size = {0.8f, 1.5f},
            .sizeOverLife = billow,
            .palette = {WHITE, WHITE, Lighter(STEEL, 0.65f)},
            .mesh = SharedMesh("smokePuff", [] { return Sphere(0.5f, 10).Glowing(0.4f); }),
        });
}

void BuildRocket(Part root, const RocketModel& model) {
    auto& entity = root.Showing(model.shape()).Add<EntityComponent>();
    // It starts hidden, so a new rocket doesn't burn; the component gets its transform.
    const Part exhaust = root.Child("fireEffect").At(UP * NOZZLE_Y).Hidden();
    Exhaust(exhaust, model.flame);
    entity.Add<RocketComponent>().fireEffectTransform = &exhaust.GetTransform();
    entity.Add<FillMeterComponent>().meterInfos =
        Meter(root.Child("meter").At(model.meter), ConfigNode::File("rocket")["meters"][model.name]);
}

}  // namespace

void DefineRockets(Catalog& catalog) {
    for (const RocketModel& model : ROCKET_MODELS) {
        // The lambda keeps a reference to the table's entry, which is valid later only because
        // ROCKET_MODELS has static storage.
        DefineTemplate(catalog, model.name, [&model](Part root) { BuildRocket(root, model); });
    }
}

}  // namespace stickworks
