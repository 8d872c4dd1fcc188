/*
 * Defines the sky material and the templates from which the planet map is put together: the stage
 * with its figure, the base that goes with a planet, and one globe for each entry of GLOBES. The
 * base builds its rows of beads and its labels and binds them to the fields of Planet, while the
 * stage hands StageMap its spacing and animator. Both rely on PLANET_DISTANCE, so the beads fit
 * the gaps.
 */
#include "content/map/PlanetMap.h"

#include "content/art/Parts.h"
#include "content/art/stickman/StickMan.h"
#include "content/screens/hud/Hud.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/world/StageMap.h"

namespace stickworks {
namespace {

using namespace Palette;
using screens::Node;

/// Leaves room for the figure between one globe and the next.
constexpr float PLANET_DISTANCE = 10.5f;
/// Of a globe before the map scales it.
constexpr float GLOBE_RADIUS = 1.3f;
/// Its top is where the map stands its figure.
constexpr Vector3 GLOBE_CENTER{0, 2 - GLOBE_RADIUS, 0};

// The name becomes part of the keys for the template, the material and the company's mesh, so no
// two globes may share one.
struct Globe {
    const char* name;
    Color lowland;
    Color highland;
    enum class Company { Moon, Ring } company;
    Color companyColor;
};

constexpr Globe GLOBES[] = {
    {"meadow", BLUE, Rgb(0x8FDB66), Globe::Company::Moon, WHITE},
    {"desert", Rgb(0xF08A4B), Rgb(0xFFD08A), Globe::Company::Ring, SAND},
    {"frost", Rgb(0x7FD0F0), WHITE, Globe::Company::Moon, TEAL},
    {"candy", PURPLE, Rgb(0xFF9CC8), Globe::Company::Ring, YELLOW},
};

void BuildGlobe(Part root, const Globe& globe) {
    const std::string name = fmt::format("globe.{}", globe.name);
    // One ball serves all globes, as its colours come from the material. The company has its
    // colour painted into the mesh and needs one for each globe.
    const MeshRef ball = SharedMesh("globe", [] { return Sphere(GLOBE_RADIUS, 32); });
    const Material surface{"Globe", {{"_Lowland", globe.lowland}, {"_Highland", globe.highland}}};
    root.Child("ball", ball, SharedMaterial(name, surface)).At(GLOBE_CENTER).WithoutShadow();

    const MeshRef company = SharedMesh(name, [globe] {
        // The radius of 1.3 * 1.35 = 1.755 clears the ball. It is flattened before it is tilted,
        // so it stays a thin band in its own plane.
        const Shape ring = Torus(GLOBE_RADIUS * 1.35f, 0.16f, 36).Scaled({1, 0.3f, 1}).Turned(18, 0, 16);
        const Shape moon = Sphere(0.26f).At(1.3f, 1, 0.6f);
        return (globe.company == Globe::Company::Ring ? ring : moon).Painted(globe.companyColor).Glowing(0.4f);
    });
    root.Child("company", company).At(GLOBE_CENTER).WithoutShadow();
}

/// A row of beads back to the planet before.
SceneObject& Way(Part root, const std::string& name, const Color& color) {
    // Ten beads 0.75 apart span 6.75 of the 10.5 between planets. The colour is part of the mesh,
    // so each colour needs its own name.
    const MeshRef beads =
        SharedMesh(name, [color] { return Sphere(0.17f, 10).InRow(10, FORWARD * 0.75f).Painted(color).Glowing(); });
    return root.Child(name, beads).At(0, 1, -PLANET_DISTANCE / 2).WithoutShadow().Object();
}

// Fills the set's button, icon, text and tick. The text starts empty.
Node RewardButton(Node canvas, const std::string& name, float x, const Color& color, CheckButtonSet& set) {
    using namespace screens;
    const Node button = ChunkyButton(canvas, name, color).At(Align::CENTER, {x, 0}, {150, 170}).Bind(set.button);
    Icon(button, "icon", "diamond").At(Align::TOP, {0, -14}, {88, 88}).Bind(set.icon);
    Caption(button, "text", "", 40).Across(Align::BOTTOM, 18, 52, 16).Bind(set.text);
    const Node tick =
        Pill(button, "checkObject", GREEN).At(Align::BOTTOM_RIGHT, {22, -14}, {68, 68}).Bind(set.checkObject);
    Icon(tick, "mark", "MarkCheck").Fill(12);
    return button;
}

void BuildPlanetBase(Part root) {
    using namespace screens;
    auto& planet = root.Add<Planet>();
    // Both rows lie in the same place and differ only in colour.
    planet.activeLineObject = &Way(root, "flownWay", COIN);
    planet.nonActiveLineObject = &Way(root, "wayAhead", SLATE);

    // Between the globe and the camera, so that the globe hides none of it.
    const Node canvas =
        WorldCanvas(root.Child("labels").At(0, 3, -2).Scaled(1.5f).Object(), "mainCanvas").Bind(planet.mainCanvas);
    Icon(canvas, "lockObject", "lock").Sized({96, 96}).Bind(planet.lockObject);
    const Node number = Pill(canvas, "number", INK).At(Align::CENTER, {0, -108}, {104, 60});
    Caption(number, "mapNumberText", "", 44).Fill(4).Bind(planet.mapNumberText);
    RewardButton(canvas, "diamondButton", -270, BLUE, planet.diamondSet);
    AdMark(RewardButton(canvas, "secondRewardButton", 270, PURPLE, planet.skinSet));
}

void BuildStageMap(Part root) {
    // The StickMan itself is dropped here, but the animator belongs to the scene and outlives it.
    Animator& animator = *BuildStickMan(root.Child("figure").Scaled(2).Object(), 2).animator;
    auto& map = root.Add<StageMap>();
    map.planetDistance = PLANET_DISTANCE;
    map.humanEffectAnimator = &animator;
}

}  // namespace

void DefinePlanetMap(Catalog& catalog) {
    DefineMaterial(catalog, "mapSky", {.shader = "Stars"});
    DefineTemplate(catalog, "stageMap", BuildStageMap);
    DefineTemplate(catalog, "planetBase", BuildPlanetBase);
    for (const Globe& globe : GLOBES) {
        // Holding the globe by reference works because GLOBES lasts as long as the program.
        DefineTemplate(catalog, fmt::format("globe.{}", globe.name), [&globe](Part root) { BuildGlobe(root, globe); });
    }
}

}  // namespace stickworks
