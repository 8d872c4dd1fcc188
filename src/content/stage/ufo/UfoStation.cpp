/*
 * Builds a crashed saucer as a station to be repaired, and registers the glass and effect
 * templates that go with it. BuildUfoStation puts one UFOStationComponent on the root's entity,
 * and the helpers hang scene parts on the root and write pointers to them into that component,
 * which is how station logic reaches them. The saucer's pieces share one tilted node, while
 * hammers, button and board hang from the root and do not take part in its tilt. The wreck finds
 * its cracked glass by the name under which DefineUfo registers it, so the two must agree.
 */
#include "content/stage/ufo/UfoStation.h"

#include "content/art/stickman/WorkPoses.h"
#include "content/screens/Theme.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/runtime/Listeners.h"
#include "game/components/EffectComponents.h"
#include "game/components/StationComponents.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr Color SILVER = Rgb(0xDCE4F5);
constexpr Vector3 BUTTON_PLACE{-2.3f, 0, 5.1f};
constexpr Vector3 BOARD_PLACE{1.9f, 0, 5.1f};
/// In degrees round the wreck, from the side that faces the player.
constexpr std::array HAMMER_BEARINGS{-28.f, 28.f, -72.f, 72.f};
// Measured from the root's centre. The purple rim of the hull reaches 2.15 + 0.15 = 2.3, so a
// hammer's pivot lies about 0.35 outside it.
constexpr float HAMMER_DISTANCE = 2.65f;

// Belly and deck both end at radius 2.15, at heights -0.08 and 0.08, and the purple torus of tube
// radius 0.15 hides the gap between them. The deck stops at radius 1, where the cockpit disc
// closes it at height 0.54, so a change to one of these profiles has to be carried over to its
// neighbour.
Shape Hull() {
    constexpr int SIDES = 32;
    const Shape belly = Lathe({{0, -0.6f}, {0.8f, -0.56f}, {1.6f, -0.34f}, {2.15f, -0.08f}}, SIDES).Painted(STEEL);
    const Shape deck = Lathe({{2.15f, 0.08f}, {1.8f, 0.3f}, {1.35f, 0.47f}, {1, 0.54f}}, SIDES).Painted(SILVER);
    const Shape cockpit = Disc(1, SIDES).At(0, 0.54f, 0).Painted(SLATE) +
                          RoundedBox({0.5f, 0.55f, 0.16f}, 0.07f, 1).At(0, 0.85f, -0.3f).Painted(RED) +
                          Cylinder(0.28f, 0.14f, 0.04f, 10).At(0, 0.54f, -0.08f).Painted(RED) +
                          Rod({0, 0.54f, 0.45f}, {0, 0.85f, 0.4f}, 0.03f).Painted(WHITE) +
                          Sphere(0.08f, 8).At(0, 0.9f, 0.4f).Painted(COIN);
    const Shape antenna =
        Rod(UP * 1.5f, UP * 1.95f, 0.03f).Painted(STEEL) + Sphere(0.11f, 8).At(0, 2, 0).Painted(RED).Glowing();
    // Placed off-centre first and turned afterwards, so that a turn swings the lamp round the
    // hull. Six yellow lamps 60 degrees apart and six teal ones turned by 30 give twelve lamps in
    // alternating colours.
    const Shape lamp = Sphere(0.16f, 8).At(0, 0.33f, 1.66f).Glowing();
    // Seen from below as it climbs away, the belly shows its lights and not a dark disc.
    const Shape underLamp = Sphere(0.17f, 8).Scaled({1, 0.6f, 1}).At(0, -0.42f, 1.2f).Glowing();
    // Same radius as the upper end of the beam in AddSaucer, so the beam seems to come out of this
    // ring.
    const Shape glowRing = Torus(0.7f, 0.07f, SIDES).At(0, -0.57f, 0).Painted(Rgb(0x9CFFD8)).Glowing();
    return (belly + deck + Torus(2.15f, 0.15f, SIDES).Painted(PURPLE) +
            Torus(1.02f, 0.09f, SIDES).At(0, 0.55f, 0).Painted(PURPLE) +
            (lamp.Painted(COIN) + lamp.Turned(0, 30, 0).Painted(TEAL)).Around(6) +
            (underLamp.Painted(COIN) + underLamp.Turned(0, 45, 0).Painted(PINK)).Around(4) + glowRing + cockpit +
            antenna)
        .Glossy();
}

// Gravity is negative, so the puffs drift upward. They shrink to nothing by the end of their life
// instead of vanishing at full size. At 5 a second and about 1.9 seconds each, a leak keeps some
// nine or ten puffs in the air.
ParticleSettings WreckSmoke() {
    return {.rate = 5,
            .loop = true,
            .coneAngle = 14,
            .radius = 0.1f,
            .lifetime = {1.6f, 2.2f},
            .speed = {0.7f, 1},
            .gravity = -0.3f,
            .size = {0.2f, 0.34f},
            .sizeOverLife = Curve::Lines({{0, 0.3f}, {0.5f, 1}, {1, 0}}),
            .palette = {SLATE, STEEL},
            .mesh = SharedMesh("wreckPuff", [] { return Sphere(1, 8); })};
}

// What hangs under the saucer node follows its tilt and any later movement of ufoParent: dome,
// hull, beam and smoke. The renderers go into ufoRenderers in a fixed order, dome, hull, beam, so
// a new one belongs at the end.
void AddSaucer(Part root, UFOStationComponent& station) {
    const Part saucer = root.Child("saucer").At(0, 0.62f, 0).Turned(-8, 20, 15);
    station.ufoParent = &saucer.GetTransform();
    const MaterialRef beam =
        SharedMaterial("ufoBeam", {.shader = "Beam", .blend = Blend::Alpha, .faces = Material::Faces::Both});
    // The dome comes first: its glass is replaced.
    station.ufoRenderers = {
        &saucer.Child("dome", Dome(1, 24).At(0, 0.54f, 0).Glossy(1), Asset<Material>("ufoGlassBroken"))
             .WithoutShadow()
             .GetRenderer(),
        &saucer.Child("hull", Hull(), SharedMaterial("ufoHull", {.shader = "Wreck"})).GetRenderer(),
        &saucer.Child("beam", Lathe({{1.5f, -2.48f}, {0.7f, -0.55f}}, 24).Painted(Rgb(0x9CFFD8)), beam)
             .WithoutShadow()
             .GetRenderer()};
    // Both points are in the saucer's own space, a little above the deck, which is about 0.46 high
    // at their distance from the centre.
    for (const Vector3& leak : {Vector3(1.3f, 0.5f, -0.5f), Vector3(-1.2f, 0.5f, 0.6f)}) {
        station.smokeParticles.push_back(&saucer.Child("smoke").At(leak).Add<ParticleSystem>(WreckSmoke()));
    }
}

// The handle runs up from just below the origin, so the pivot is at the grip. The head is modelled
// upright, with a silver face mirrored to both ends, then laid across the handle and lifted to its
// tip. The tip comes from WorkPoses::TOOL_LENGTH, so a change there moves the head here too.
Shape HammerShape() {
    const Shape head = Cylinder(0.11f, 0.3f, 0.03f, 10).At(0, -0.15f, 0).Painted(RED) +
                       Cylinder(0.12f, 0.06f, 0.02f, 10).At(0, 0.13f, 0).Mirrored(UP).Painted(SILVER);
    return Rod(UP * -0.08f, UP * WorkPoses::TOOL_LENGTH, 0.035f).Painted(COIN) +
           head.Turned(90, 0, 0).At(0, WorkPoses::TOOL_LENGTH, 0).Glossy();
}

// Turns a point in front of the wreck round the vertical axis: a bearing of 28 gives x = 2.65 *
// sin 28 = 1.24 and z = 2.65 * cos 28 = 2.34. The roll of 80 degrees lays the handle nearly flat,
// and doubling the bearing for the yaw makes the hammers point in different directions.
EntityComponent& AddHammer(Part root, float bearing) {
    const Part hammer = root.Child("hammer", SharedMesh("hammer", HammerShape)).OnLayer(Layers::DEBRIS);
    hammer.At(AngleAxis(bearing, UP) * Vector3(0, 0.14f, HAMMER_DISTANCE)).Turned(0, bearing * 2, 80);
    // These are fixed numbers that do not follow TOOL_LENGTH, so a longer handle needs a new box.
    hammer.Add<BoxCollider>(Vector3(0.22f, 0.52f, 0.36f), UP * 0.18f);
    auto& entity = hammer.Add<EntityComponent>();
    RigidBody& body = hammer.Add<RigidBody>();
    // While it is kinematic, neither gravity nor a collision moves the hammer, and it stays as
    // placed. The body is handed to HammerComponent so that the flag can be changed later.
    body.SetKinematic(true);
    entity.Add<HammerComponent>().rigidbody = &body;
    return entity;
}

// The button component joins the station's own entity, and its collider and listener sit together
// on the root, while the visible button is a child with its own animator.
void AddButton(Part root, EntityComponent& entity) {
    const Shape stripe = Box({0.2f, 0.02f, 0.16f}).At(0, 0.4f, 0.7f).Painted(INK);
    const Part base = root.Child("ufoButton", Cylinder(0.95f, 0.16f, 0.05f, 24).Painted(SLATE) +
                                                  Cylinder(0.82f, 0.4f, 0.05f, 24).Painted(COIN) + stripe.Around(10));
    // The height of 0.4 is put into the mesh, not into the "head" node, because the clips below
    // move that node and start from zero.
    const Shape cap = Cylinder(0.58f, 0.14f, 0, 24) + Dome(0.58f, 24).Scaled({1, 0.5f, 1}).At(0, 0.14f, 0);
    const Part head = base.At(BUTTON_PLACE).Child("head", cap.At(0, 0.4f, 0).Painted(RED).Glossy());

    auto& button = entity.Add<Button3DComponent>();
    button.stationComponent = &entity;
    button.headRenderer = &head.GetRenderer();
    button.listener = &root.Add<ColliderTriggerListener>();
    // The path "head" is looked up from the base, which carries the animator. A push ends 0.24
    // down and does not come back by itself, which sinks the cap's straight side, 0.4 to 0.54
    // high, into the yellow base.
    button.animator = &base.Add<Animator>(MakeGraph({
        {"Idle", AnimationClip::Loop(1.4f).Move("head", {{0, Vector3()}, {0.7f, UP * -0.05f}, {1.4f, Vector3()}})},
        {"LoopButton_Push", AnimationClip::Once(0.12f).Move("head", {{0, Vector3()}, {0.12f, UP * -0.24f}})},
    }));
    // The box stands on the ground from y = 0 to 0.9 and is as wide as the base, 2 * 0.95. The
    // root has no offset of its own for the button, so BUTTON_PLACE has to be added here.
    root.Add<BoxCollider>(Vector3(1.9f, 0.9f, 1.9f), BUTTON_PLACE + UP * 0.45f);
}

void AddBoard(Part root, UFOStationComponent& station) {
    using namespace screens;
    const Part board = root.Child("screwBoard").At(BOARD_PLACE);
    board.Child("posts", Rod({0.8f, 0, 0}, {0.8f, 0.7f, 0}, 0.07f).Mirrored().Painted(WOOD));
    const Node canvas = WorldCanvas(board.Child("labels").At(0, 1.2f, 0.3f).Object(), "canvas");
    const Node sign = canvas.Child("sign").Sized({270, 150});
    // Qualified, since Slab is also the name of a shape builder.
    station.reqTextBG = {&screens::Slab(sign, "plate", WHITE).Fill().Get<Image>()};
    Label(sign, "title", Phrase{"UFO_Repair"}, 32).Across(Align::TOP, -10, 42, 16);
    Icon(sign, "screwIcon", "screw").At(Align::BOTTOM_LEFT, {24, 24}, {74, 74}).Bind(station.screwIcon);
    Caption(sign, "requireText", "", 62).At(Align::BOTTOM_RIGHT, {-16, 22}, {156, 76}).Bind(station.requireText);

    // The swings die away, 9, -9, then 5 degrees, and end at zero, so that the sign is straight
    // again. Only the sign turns; the posts are outside the canvas and stand still.
    const AnimationClip shake = AnimationClip::Once(0.45f).Turn(
        "sign",
        {{0, Vector3()}, {0.08f, FORWARD * 9.f}, {0.2f, FORWARD * -9.f}, {0.32f, FORWARD * 5.f}, {0.45f, Vector3()}});
    station.screwUIAnimator = &canvas.Add<Animator>(MakeGraph({{"Idle"}, {"LackScrew", shake}}));
    // This is the whole board with its posts, not just the canvas.
    station.canvasRoot = &board.GetTransform();
}

void BuildMetalSpark(Part root) {
    // Long enough for the burst at time 0 and its longest spark, 0.45 seconds. Raise it together
    // with the spark lifetime.
    root.Add<EntityComponent>().Add<LifeTimeComponent>().lifetime = 0.5f;
    // Over the hull, inside which many blows land.
    root.OnLayer(Layers::HUMAN_ON_MERGE_AREA)
        .Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 10}},
                                              .emitter = ParticleSettings::Emitter::Sphere,
                                              .lifetime = {0.25f, 0.45f},
                                              .speed = {2.5f, 5},
                                              .gravity = 9,
                                              .size = {0.09f, 0.15f},
                                              .sizeOverLife = Curve::Lines({{0.5f, 1}, {1, 0}}),
                                              .palette = {WHITE, COIN, ORANGE},
                                              .shape = ParticleSettings::Shape::Spark});
}

// Two single, motionless particles lie on each other, a soft white disc and a smaller spinning
// star. They live in local space and so travel with the object. Full size comes at a fifth of
// their life, 0.32 of 1.6 seconds. No LifeTimeComponent is added, so the template itself sets no
// end.
void BuildUfoStar(Part root) {
    root.Add<EntityComponent>();
    const auto flash = [&](ParticleSettings::Shape shape, float size, const Color& color, float spin) {
        root.Child("flash").Add<ParticleSystem>(
            ParticleSettings{.bursts = {{0, 1}},
                             .localSpace = true,
                             .lifetime = 1.6f,
                             .speed = 0,
                             .spin = spin,
                             .size = size,
                             .sizeOverLife = Curve::Lines({{0, 0}, {0.2f, 1}, {0.5f, 0.8f}, {1, 0}}),
                             .palette = {color},
                             .shape = shape});
    };
    flash(ParticleSettings::Shape::SoftDisc, 4, WHITE, 0);
    flash(ParticleSettings::Shape::Star, 2.6f, COIN, 150);
}

}  // namespace

void DefineUfo(Catalog& catalog) {
    // Whole and broken glass share one shader and differ in tint and in _BrokenPower, 0 or 1.
    const auto glass = [](const Color& color, float brokenPower) {
        return Material{"Wreck", {{COLOR_PROPERTY, color}, {"_BrokenPower", brokenPower}}, Blend::Alpha};
    };
    DefineMaterial(catalog, "ufoGlass", glass(Rgb(0x7FE3FF, 0.55f), 0));
    DefineMaterial(catalog, "ufoGlassBroken", glass(Rgb(0xB4CCDD, 0.7f), 1));
    DefineTemplate(catalog, "metalSpark", BuildMetalSpark);
    DefineTemplate(catalog, "ufoStar", BuildUfoStar);
}

// The component must exist before the helpers run, as they fill in its fields. Hammers are stored
// in the order of HAMMER_BEARINGS, the two nearest the front first.
EntityComponent& BuildUfoStation(Part root) {
    auto& entity = root.Add<EntityComponent>();
    auto& station = entity.Add<UFOStationComponent>();
    AddSaucer(root, station);
    for (const float bearing : HAMMER_BEARINGS) station.hammerComponents.push_back(&AddHammer(root, bearing));
    AddButton(root, entity);
    AddBoard(root, station);
    // People gather between the hammers and the button, and the despawn point lies inside the
    // dome, which spans heights of about 1.16 to 2.16 before the tilt.
    station.humanCollectPosition = &root.Child("humanCollectPosition").At(0, 0, 3.4f).GetTransform();
    station.humanDespawnPoint = &root.Child("humanDespawnPoint").At(0, 1.6f, 0).GetTransform();
    // Last, so that only the button's collider is on it.
    root.OnLayer(Layers::UI);
    return entity;
}

}  // namespace stickworks
