/*
 * Builds the machine that gives out stick-men: a tank of fluid with figures afloat in it, and a
 * console in front with a meter, a push button and a knob. BuildHumanGenerator puts the machine,
 * fluid, meter and generator components on one entity, and each helper returns or stores the scene
 * parts that those components point to. Clips find their targets by child name, so the names given
 * to parts here are part of the contract with the graphs. At the end the entity is entered in the
 * area's list of large machines.
 */
#include "content/stage/underground/HumanGenerator.h"

#include "content/art/stickman/StickMan.h"
#include "content/screens/Theme.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Script.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/runtime/Listeners.h"
#include "framework/util/Lists.h"
#include "game/components/EffectComponents.h"
#include "game/components/HumanComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/Singleton.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr float TANK_RADIUS = 1.35f;
constexpr float TANK_FLOOR = 0.55f;
constexpr float TANK_HEIGHT = 2.1f;
// Less than TANK_HEIGHT, so 0.3 of clear glass shows above the surface.
constexpr float FLUID_DEPTH = 1.8f;
constexpr Color FLUID_COLOR = Rgb(0x4DF5D2);
constexpr Color DEEP_FLUID_COLOR = Rgb(0x0B7FA6);
constexpr int FLOATING_FIGURES = 6;

constexpr float CONSOLE_Z = 3.1f;
constexpr Vector3 CONSOLE_SIZE{2.6f, 0.5f, 1.9f};

/// Keeps a stick-man who is only for show afloat.
class Floats : public Script {
protected:
    // Needs an Animator on the same object and does not check for one; FigureRing therefore builds
    // the stick-man first and adds this script afterwards.
    void OnStart() override { Object().Get<Animator>()->Play("Floating"); }
};

Shape TankFrame() {
    constexpr float RIM = TANK_FLOOR + TANK_HEIGHT;
    // Rises beside the tank and bends in to meet the glass just under the rim. The turn by 30
    // degrees and the mirroring below make a pair of it, one on each side.
    const Shape pipe =
        Sweep(Rounded({{1.75f, 0, 0}, {1.75f, RIM - 0.1f, 0}, {TANK_RADIUS, RIM - 0.1f, 0}}, 0.3f), 0.11f, 8);
    const Shape collars = Torus(0.12f, 0.05f, 10, 4).At(1.75f, 1.1f, 0).InRow(3, UP * 0.7f).Painted(COIN);
    const Shape lamps = Sphere(0.08f, 6).At(0, 0.38f, TANK_RADIUS + 0.16f).Around(14).Painted(FLUID_COLOR).Glowing();
    return (Cylinder(TANK_RADIUS + 0.32f, 0.18f, 0.05f, 32).Painted(INK) +
            Cylinder(TANK_RADIUS + 0.18f, TANK_FLOOR, 0.1f, 32).Painted(WHITE) +
            Torus(TANK_RADIUS + 0.02f, 0.12f, 32, 8).At(0, RIM, 0).Painted(WHITE) +
            Sphere(0.07f, 6).At(0, RIM + 0.1f, TANK_RADIUS + 0.02f).Around(10).Painted(COIN) +
            (pipe.Painted(STEEL) + collars).Turned(0, 30, 0).Mirrored())
               .Glossy() +
           lamps + Disc(TANK_RADIUS, 32).At(0, TANK_FLOOR + 0.01f, 0).Painted(DEEP_FLUID_COLOR).Glowing();
}

ParticleSettings Bubbles() {
    return {.rate = 12,
            .loop = true,
            .coneAngle = 0,
            .radius = TANK_RADIUS - 0.2f,
            .lifetime = 2,
            .speed = {0.6f, FLUID_DEPTH / 2},
            .size = {0.1f, 0.24f},
            .shape = ParticleSettings::Shape::Ring};
}

/// The ring turns about its forward axis, which therefore points up. Its figures are the kinds that the tank gives.
Transform& FigureRing(Part water, const GachaBoxType& kinds) {
    const Part ring = water.Child("ring").Turned(-90, 0, 0);
    // Undoes the turn of the ring, so the figures stand upright although their parent lies on its
    // back.
    const Part upright = ring.Child("upright").Turned(90, 0, 0);
    for (int i = 0; i < FLOATING_FIGURES; ++i) {
        // Six figures stand 60 degrees apart, at heights that alternate between 0.25 and 0.55.
        const float yaw = 360.f * i / FLOATING_FIGURES;
        const Part figure = upright.Child("figure").At(Euler(0, yaw, 0) * Vector3(0, 0.25f + 0.3f * (i % 2), 0.85f));
        // The remainder wraps round when there are fewer kinds than figures: with four kinds, the
        // last two figures repeat the first two. The table must have at least one entry, as its
        // size is the divisor.
        const auto& table = kinds.gachaData.rateDict;
        BuildStickMan(figure.Turned(0, yaw, 0).Object(),
                      Resources().GetIndexOfStickManLevel(table[i % table.size()].getItem));
        figure.Add<Floats>();
    }
    return ring.GetTransform();
}

// Positions under "water" are measured from the tank's floor, so the surface is at FLUID_DEPTH.
void BuildTank(Part tank, HumanCultureFluidComponent& fluid) {
    const Part water = tank.Showing(TankFrame()).Child("water").At(UP * TANK_FLOOR);
    const MaterialRef clear = SharedMaterial("cultureFluid", {.shader = "Fluid", .blend = Blend::Alpha});
    // Centred on its origin, from -0.9 to 0.9, and lifted by half the depth where it is added, so
    // the renderer's pivot lies in the middle of the fluid.
    const Shape body =
        Cylinder(TANK_RADIUS - 0.03f, FLUID_DEPTH, 0, 32).At(0, -FLUID_DEPTH / 2, 0).Painted(FLUID_COLOR);
    // Carries on from the fluid's upper edge: 0.9 to 1.2 here is 1.8 to 2.1 above the tank's
    // floor, once the part is lifted.
    const Shape glass =
        Lathe({{TANK_RADIUS - 0.03f, FLUID_DEPTH / 2}, {TANK_RADIUS, TANK_HEIGHT - FLUID_DEPTH / 2}}, 32);
    // Only the far side of the tank is seen of this, and it hides the dark cave behind the fluid.
    const Shape backlight = Lathe({{TANK_RADIUS - 0.05f, FLUID_DEPTH}, {TANK_RADIUS - 0.05f, 0}}, 32);
    // The profile runs from top to bottom, unlike the glass, which makes its faces look inward. It
    // is slightly narrower than the fluid, so it lies within it.
    water.Child("backlight", backlight.Shaded(DEEP_FLUID_COLOR, Rgb(0x1FC4C4)).Glowing()).WithoutShadow();
    water.Add<ParticleSystem>(Bubbles());

    fluid.gachaBoxType = Resources().gachaBoxType;
    fluid.renderer =
        &water.Child("fluid", body + glass, clear).At(UP * FLUID_DEPTH / 2.f).WithoutShadow().GetRenderer();
    fluid.fluidWaterRoot = &water.GetTransform();
    fluid.fluidSplashEffectRoot = &water.Child("surface").At(UP * FLUID_DEPTH).GetTransform();
    // Reads the kinds through gachaBoxType, so that field has to be set first and must not be
    // null.
    fluid.fluidHumansRenderingRoot = &FigureRing(water, *fluid.gachaBoxType);
}

/// Its deck is at y = 0.
Shape ConsoleShape() {
    // Runs back from the console far enough to end inside the tank's base: with CONSOLE_Z added,
    // its end is at z = 1.4.
    const Shape hose = Rod({0.45f, -0.35f, -0.9f}, {0.45f, -0.35f, -1.7f}, 0.12f, 8).Mirrored().Painted(COIN);
    const Shape desk = Slab(CONSOLE_SIZE + Vector3(0.14f, -0.38f, 0.14f), 0.36f).Painted(INK) +
                       Slab(CONSOLE_SIZE, 0.3f, 0.08f).Painted(WHITE);
    return (desk.At(0, -CONSOLE_SIZE.y, 0) + hose).Glossy() +
           Slab({2.3f, 0.03f, 0.62f}, 0.14f, 0.01f).At(0, 0, -0.5f).Painted(SLATE) +
           Cylinder(0.52f, 0.08f, 0.03f, 24).At(0.45f, 0, 0.35f).Painted(COIN) +
           Cylinder(0.42f, 0.05f, 0.02f, 20).At(-0.68f, 0, 0.35f).Painted(INK);
}

// Shares a width of 2.15 among the segments, centred on the row, and lists them from +x to -x.
// With five, the step is 0.43 and the places are 0.86, 0.43, 0, -0.43 and -0.86. A gap of 0.08 is
// taken from each cell, so the count must be at least 1 and no more than 26, or the width is not
// positive.
void AddMeter(Part row, FillMeterComponent& meter, const ConfigNode& config) {
    const int segments = config["segments"].Int(1);
    const float step = 2.15f / segments;
    const MeshRef cell = RoundedBox({step - 0.08f, 1, 0.1f}, 0.04f, 1).At(0, 0.5f, 0).ToMesh();
    for (int i = 0; i < segments; ++i) {
        const Part segment = row.Child("segment", cell, Resources().fillMeterEmptyMaterial).WithoutShadow();
        // The cell is modelled 1 high with its foot at the pivot, then laid on its back and scaled
        // to 0.48. It thus stretches away from the player, from z = -0.26 to -0.74 on the console,
        // which centres it in the dark tray at -0.5.
        segment.At(step * ((segments - 1) / 2.f - i), 0, 0)
            .Turned(-90, 0, 0)
            .GetTransform()
            .SetLocalScale({1, 0.48f, 1});
        meter.meterInfos.push_back({&segment.GetRenderer(), config["fillMax"].Positive()});
    }
}

// The button gets an entity of its own, unlike the machine's other components, and points back to
// the station it serves.
EntityComponent& PushButton(Part root, EntityComponent& station) {
    const Shape figure =
        Disc(0.085f, 10).At(0, 0, -0.17f) + Rod({0, 0, -0.05f}, {0, 0, 0.06f}, 0.05f) +
        (Rod({0, 0, -0.04f}, {0.16f, 0, 0.02f}, 0.03f) + Rod({0.02f, 0, 0.07f}, {0.08f, 0, 0.23f}, 0.035f)).Mirrored();
    const Shape head = Cylinder(0.43f, 0.28f, 0.09f, 24).Painted(RED).Glossy() +
                       figure.Scaled({1, 0.3f, 1}).At(0, 0.29f, 0).Glowing(0.6f);
    // Goes down fast, in 0.07 seconds, and returns to rest within the same clip. The head is built
    // at zero height in its node, where these keys begin and end.
    const auto push = AnimationClip::Once(0.3f).Move("head", {{0, 0}, {0.07f, UP * -0.17f}, {0.3f, 0}});

    auto& entity = root.OnLayer(Layers::UI).Add<EntityComponent>();
    auto& button = entity.Add<Button3DComponent>();
    button.stationComponent = &station;
    button.headRenderer = &root.Child("head", head).GetRenderer();
    button.animator = &root.Add<Animator>(MakeGraph({{"Idle"}, {"LoopButton_Push", push}}));
    root.Add<BoxCollider>(Vector3(1.15f, 0.4f, 1.15f), UP * 0.15f);
    return entity;
}

ColliderTriggerListener& Knob(Part knob) {
    knob.Showing((Cylinder(0.34f, 0.14f, 0.04f, 20).Painted(BLUE) +
                  RoundedBox({0.62f, 0.24f, 0.16f}, 0.07f).At(0, 0.2f, 0).Painted(WHITE))
                     .Glossy());
    // Wider than the dial, yet clear of the push button: the sphere ends at x = -0.2 and the
    // button's box begins at -0.125.
    knob.OnLayer(Layers::UI).Add<SphereCollider>(0.48f);
    return knob.Add<ColliderTriggerListener>();
}

// The clip moves the inner "bob" node, whose rest position is zero, so the place that the caller
// gave the hint is kept. It starts hidden and has to be shown by whoever holds the returned
// object.
SceneObject& Hint(Part hint) {
    const screens::Node canvas = screens::WorldCanvas(hint.Child("bob").Object(), "canvas");
    const screens::Node bubble = screens::Slab(canvas, "bubble", YELLOW).At(Align::CENTER, {0, 110}, {330, 84});
    screens::Label(bubble, "text", screens::Phrase{"HumanGenerator_Hint"}, 34).Fill({16, screens::LIP, 16, 0});
    screens::Icon(canvas, "hand", "hand").At(Align::CENTER, {30, -40}, {90, 90});
    const auto bob = AnimationClip::Loop(0.8f).Move("bob", {{0, 0}, {0.4f, UP * 0.18f}, {0.8f, 0}});
    hint.Add<Animator>(MakeGraph({{"Bob", bob}}));
    return hint.Hidden().Object();
}

// The paths start at the station's root, so the animator must be added there, and "tank" and
// "console/knob" must keep their names. The knob makes one full turn and so ends looking as it
// began. The tank widens as it is squashed and narrows as it stretches, which roughly keeps its
// volume: 1.08 * 0.88 * 1.08 is about 1.03. Water and figures are its children and are scaled with
// it.
AnimationGraphRef GachaGraph() {
    const auto play = AnimationClip::Once(0.9f)
                          .Turn("console/knob", {{0, 0}, {0.5f, {0, 360, 0}}})
                          .Scale("tank", {{0, 1},
                                          {0.2f, {1.08f, 0.88f, 1.08f}},
                                          {0.38f, {0.95f, 1.12f, 0.95f}},
                                          {0.6f, {1.02f, 0.97f, 1.02f}},
                                          {0.9f, 1}});
    return MakeGraph({{"Idle"}, {"PlayGacha", play}});
}

/// Straight up out of the tank, then over the console toward the player.
LineRenderer& MoveLine(Part line) {
    const std::vector<Vector3> path = Rounded({{0, 1.2f, 0}, {0, 4.4f, 0}, {0, 5.4f, 2}, {0, 5.6f, 4.5f}}, 1, 4);
    return line.Hidden().Add<LineRenderer>(path, 0.05f, Paint());
}

void BuildFloatingHuman(Part root) {
    const StickMan body = BuildStickMan(root.OnLayer(Layers::EFFECT).Object(), 0);
    auto& figure = root.Add<EntityComponent>().Add<RagdollHumanComponent>();
    figure.renderer = body.renderer;
    figure.animator = body.animator;
    figure.centerCollider = &root.Add<SphereCollider>(0.2f, UP * 0.5f);
    // Covers the figure from the ground to a height of 1.1, while the sphere above is a small core
    // round its middle.
    figure.colliderAgainstFluid = &root.Add<CapsuleCollider>(0.25f, 1.1f, UP * 0.55f);
}

void BuildFluidSplash(Part root) {
    // The second burst starts at 0.25 and its drops live up to 1 second, so the last is gone at
    // 1.25, before this time is up. Later bursts or longer lives need a larger value.
    root.Add<EntityComponent>().Add<LifeTimeComponent>().lifetime = 1.5f;
    root.Add<ParticleSystem>(ParticleSettings{
        .bursts = {{0.1f, 16}, {0.25f, 22}},
        .coneAngle = 28,
        .radius = 0.5f,
        .lifetime = {0.7f, 1},
        .speed = {4, 7},
        .gravity = 14,
        .size = {0.5f, 1.3f},
        .sizeOverLife = Curve::Lines({{0, 1}, {0.7f, 0.8f}, {1, 0}}),
        .palette = {FLUID_COLOR, Lighter(FLUID_COLOR, 0.6f)},
        .mesh = SharedMesh("fluidDrop", [] { return Sphere(0.14f, 8).Glowing(0.7f).Glossy(); }),
    });
}

}  // namespace

// The position's y becomes z on the ground. The machine keeps a pointer to area.info, so that must
// outlive the station.
EntityComponent& BuildHumanGenerator(const Area& area, const Vector2& position) {
    const Part root = area.Root().Child("HumanGenerator_Station").At(position.x, 0, position.y);
    auto& entity = root.Add<EntityComponent>();
    auto& machine = entity.Add<LargeMachineComponent>();
    machine.stationIdentifyName = root.Object().name;
    machine.putArea = &area.info;
    BuildTank(root.Child("tank"), entity.Add<HumanCultureFluidComponent>());

    // The console's mesh has its deck at zero, so lifting it by its own height stands it on the
    // ground. The heights of meter, button and knob are then measured from the deck.
    const Part console = root.Child("console", ConsoleShape()).At(0, CONSOLE_SIZE.y, CONSOLE_Z);
    auto& meter = entity.Add<FillMeterComponent>();
    meter.parentMachineEC = &entity;
    AddMeter(console.Child("meter").At(0, 0.06f, -0.26f), meter, ConfigNode::File("humanGenerator")["meter"]);

    auto& generator = entity.Add<HumanGeneratorComponent>();
    generator.gachaButton = &PushButton(console.Child("gachaButton").At(0.45f, 0.05f, 0.35f), entity);
    generator.knobListener = &Knob(console.Child("knob").At(-0.68f, 0.05f, 0.35f));
    generator.turorialUI = &Hint(console.Child("gachaHint").At(0.45f, 1.8f, 1.9f));
    generator.spawnedHumanMoveLineInfo.line = &MoveLine(root.Child("moveLine"));
    generator.gachaMachineAnimator = &root.Add<Animator>(GachaGraph());

    // Done once the components are filled in, so that the list never holds a half-built machine.
    area.info.largeMachineEntities.push_back(&entity);
    return entity;
}

// The templates are registered as build functions under the names by which they are asked for, so
// renaming one means changing its users too.
void DefineHumanGenerator(Catalog& catalog) {
    DefineTemplate(catalog, "floatingHuman", BuildFloatingHuman);
    DefineTemplate(catalog, "fluidSplash", BuildFluidSplash);
    DefineMaterial(catalog, "buttonFlush",
                   {.shader = "Highlight",
                    .properties = {{COLOR_PROPERTY, YELLOW}},
                    .blend = Blend::Alpha,
                    .faces = Material::Faces::Both});
}

}  // namespace stickworks
