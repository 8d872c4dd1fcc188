#include "content/templates/balloons/Balloons.h"

#include "content/art/Parts.h"
#include "content/art/stickman/StickMan.h"
#include "content/art/stickman/WorkPoses.h"
#include "engine/animation/AnimationGraph.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/runtime/Listeners.h"
#include "game/components/HumanComponents.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

using namespace Palette;

/// The whole figure leans back toward the camera, which would otherwise see the balloons cover the human.
constexpr float LEAN = -28;
constexpr Color ICE = Rgb(0x7FE2FF);

/// From the hand to the knot of each balloon. The last is in front, and wears the badge.
constexpr Vector3 KNOTS[] = {
    {-0.24f, 1.02f, -0.3f}, {0.26f, 1.08f, -0.34f}, {-0.42f, 0.6f, -0.1f}, {0.43f, 0.64f, -0.12f}, {0, 0.5f, 0.16f},
};
using BunchColors = std::array<Color, std::size(KNOTS)>;
constexpr BunchColors PARTY_COLORS{BLUE, GREEN, YELLOW, ORANGE, RED};
constexpr BunchColors DIAMOND_COLORS{WHITE, PINK, ICE, TEAL, PURPLE};

/// An animator starts over in its first state whenever its object comes out of the pool.
class KeepHanging : public Attachment {
protected:
    void OnEnable() override { Object().Get<Animator>()->Play("Hanging"); }
};

/// Stands on its knot.
Shape Balloon(const Color& color) {
    Outline profile{{0, 0}, {0.06f, 0}, {0.025f, 0.07f}, {0.15f, 0.15f}, {0.28f, 0.3f}};
    for (const Vector2& point : Arc({0, 0.54f}, 0.36f, -15, 90, 7)) profile.push_back(point);
    return Lathe(profile, 18).Shaded(color, Lighter(color, 0.2f)).Glossy(1).Glowing(0.25f);
}

/// The sign of an advertisement, as the HUD's buttons wear it. It faces +z.
Shape AdBadge() {
    const auto plate = [](const Vector2& size, float corner) { return Extrude(RoundedRectangle(size, corner), 0.04f); };
    const Shape play = Extrude({{0.08f, -0.115f}, {0.08f, 0.115f}, {-0.12f, 0}}, 0.04f);
    return (plate({0.56f, 0.43f}, 0.13f).Painted(INK) + plate({0.48f, 0.35f}, 0.09f).At(0, 0, 0.01f).Painted(WHITE) +
            play.At(0, 0, 0.02f).Painted(PURPLE))
        .Glowing(0.7f);
}

Shape Bunch(const BunchColors& colors) {
    Shape bunch;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Vector3& knot = KNOTS[i];
        bunch += Rod({}, knot, 0.012f, 4).Painted(SLATE) + Balloon(colors[i]).Turned(0, 0, -36 * knot.x).At(knot);
    }
    return bunch + AdBadge().At(0, 0, 0.37f).Turned(-14, 0, 0).At(std::end(KNOTS)[-1] + UP * 0.52f);
}

Shape Diamond() {
    const Outline profile{{0, -0.36f}, {0.34f, 0.04f}, {0.2f, 0.24f}, {0, 0.24f}};
    return Lathe(profile, 6).Faceted().Shaded(Rgb(0x22A5EE), Lighter(ICE, 0.5f)).Glossy(1).Glowing(0.35f);
}

AnimationGraphRef Drifting(bool hasDiamond) {
    AnimationClip clip = AnimationClip::Loop(3)
                             .Move("float", {{0, 0}, {1.5f, UP * 0.16f}, {3, 0}})
                             .Turn("float/bunch", {{0, {0, -8, 5}}, {1.5f, {0, 8, -5}}, {3, {0, -8, 5}}});
    if (hasDiamond)
        clip.Turn("float/bunch/diamond", {{0, 0}, {1, UP * 120.f}, {2, UP * 240.f}, {3, UP * 360.f}}, Ease::Linear);
    return MakeGraph({{"Drift", clip}});
}

void BuildBalloonWorker(Part root, bool hasDiamond) {
    auto& entity = root.OnLayer(Layers::HUMAN_ON_MERGE_AREA).Add<EntityComponent>();
    auto& balloon = entity.Add<BalloonWorkerEffectComponent>();
    balloon.hasDiamond = hasDiamond;

    const Part figure = root.Child("float").Turned(LEAN, 0, 0);
    const StickMan human = BuildStickMan(figure.Child("human").Object(), 0);
    human.animator->Object().Add<KeepHanging>();
    human.renderer->castsShadow = false;
    balloon.renderer = human.renderer;

    const MeshRef mesh =
        SharedMesh(root.Object().name, [=] { return Bunch(hasDiamond ? DIAMOND_COLORS : PARTY_COLORS); });
    const Part bunch = figure.Child("bunch", mesh).At(WorkPoses::BALLOON_GRIP).WithoutShadow();
    if (hasDiamond) bunch.Child("diamond", Diamond()).At(0, 2.2f, 0).WithoutShadow();
    // The bunch is wider than the human, so it is the last to leave the screen.
    balloon.visibleHandler = &bunch.Add<VisibleHandler>();

    const Part target = figure.Child("tapTarget").OnLayer(Layers::BALLOON);
    balloon.collider = &target.Add<BoxCollider>(Vector3(1.9f, 3.1f, 0.6f), UP * 1.5f);
    target.Add<ColliderTriggerListener>().owner = &entity.ToEntity();
    root.Add<Animator>(Drifting(hasDiamond));
}

}  // namespace

void DefineBalloons(Catalog& catalog) {
    DefineTemplate(catalog, "balloonWorker", [](Part root) { BuildBalloonWorker(root, false); });
    DefineTemplate(catalog, "balloonDiamondWorker", [](Part root) { BuildBalloonWorker(root, true); });
}

}  // namespace stickworks
