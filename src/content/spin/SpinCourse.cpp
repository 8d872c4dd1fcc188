#include "content/spin/SpinCourse.h"

#include "content/art/Parts.h"
#include "content/screens/Theme.h"
#include "content/spin/SpinRagdoll.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "game/world/Layers.h"
#include "spin/SpinGameMain.h"
#include "spin/SpinStage.h"

// The course stands in the plane z = 0 and is seen from -z, so that x is to the right of the screen. Nowhere can a
// figure come to rest: the walls are upright, the pegs round, every ledge slopes by more than a figure grips, and all
// of them lead to the cup, whose mouth is as wide as the funnel's foot.
namespace stickworks {
namespace {

using namespace Palette;
using screens::Node;

constexpr float HALF_WIDTH = 4.6f;
constexpr float RAIL_THICKNESS = 0.5f;
constexpr float TOP = 11;
constexpr float BOTTOM = -10.6f;
/// What the figures slide on, and what they bounce off.
constexpr float SLIPPERY = 0.05f;
constexpr float SPRINGY = 0.45f;

constexpr Vector3 INIT_RAGDOLL{0, 8.4f, 0};
/// A long lens from far away: a small screen moves the camera back by up to 25 units, which changes the framing by
/// less than a tenth, so the course fills the screen between the close button and the banner on every screen.
constexpr Vector3 CAMERA_POSITION{0, 0.5f, -300};
constexpr float CAMERA_FIELD_OF_VIEW = 5.1f;
/// Above the main scene's world and HUD, under the spin window.
constexpr int CAMERA_ORDER = 200;

constexpr Vector2 GATE_PLACES[] = {{-2, 5.9f}, {2, 5.9f}, {-1.5f, -5.3f}, {1.5f, -5.3f}};
constexpr Vector2 MOVEMENT_GATE_PLACES[] = {{0, -2.7f}};
constexpr float GATE_WIDTH = 2.7f;
constexpr float MOVEMENT_GATE_WIDTH = 2.3f;
constexpr float GATE_HEIGHT = 0.5f;

constexpr float PEG_RADIUS = 0.22f;
constexpr float PEG_ROWS[] = {4.1f, 2.9f, 1.7f};
constexpr float PEG_PITCH = 1.8f;

constexpr Vector2 OBSTACLE_PLACES[] = {{-2.3f, -0.4f}, {2.3f, -0.4f}};
constexpr float OBSTACLE_ARM = 1.25f;

/// The funnel's slopes run from the walls down to the cup's rims.
constexpr float FUNNEL_TOP = -6.6f;
constexpr float CUP_HALF_WIDTH = 1.75f;
constexpr float CUP_TOP = -8.7f;
constexpr float CUP_DEPTH = 1.6f;

/// Warm and pale, so that the blue figures stand out against it.
constexpr Color BOARD = Rgb(0xF9EED8);
/// Everything in front of the board is at most this deep.
constexpr float BOARD_FRONT = 0.4f;
constexpr Color PEG_COLORS[] = {PINK, YELLOW, TEAL};

/// A solid of the course, with nothing else on its object.
Part Block(Part parent, std::string name, const Vector3& size, const Color& color, const Vector2& at, float turn = 0) {
    const Part block = parent.Child(name, RoundedBox(size, std::min({size.x, size.y, size.z}) * 0.45f).Painted(color))
                           .At(at.x, at.y, 0)
                           .Turned(0, 0, turn);
    block.Add<BoxCollider>(Vector3(size.x, size.y, 2)).SetSurface(SLIPPERY, SPRINGY);
    return block;
}

/// A bar from one point to another of the plane.
Part Ramp(Part parent, std::string name, const Vector2& from, const Vector2& to, const Color& color) {
    const Vector2 along = to - from;
    const float degrees = glm::degrees(std::atan2(along.y, along.x));
    return Block(parent, std::move(name), {glm::length(along), 0.3f, 2 * BOARD_FRONT}, color, (from + to) / 2.f,
                 degrees);
}

/// Pale rays that turn slowly behind the course.
Shape SunRays() {
    constexpr int RAYS = 14;
    constexpr float REACH = 40;
    Shape rays;
    for (int i = 0; i < RAYS; ++i) {
        const float middle = glm::radians(360.f * static_cast<float>(i) / RAYS);
        const float half = glm::radians(360.f / RAYS / 4);
        const Outline wedge{{0, 0},
                            {REACH * std::cos(middle - half), REACH * std::sin(middle - half)},
                            {REACH * std::cos(middle + half), REACH * std::sin(middle + half)}};
        rays += Extrude(wedge, 0.05f).Painted(Rgb(0xFFFFFF, 0.16f));
    }
    return rays;
}

/// Flat colour, for the scenery: the board's shadow falls on none of it.
MaterialRef Flat() {
    return SharedMaterial("spinScenery", {.shader = "Unlit"});
}

/// A puff of spheres, flat toward the camera.
Shape Cloud(float size) {
    return (Sphere(0.9f, 10).At(-0.9f, 0, 0) + Sphere(1.25f, 10).At(0, 0.35f, 0) + Sphere(0.85f, 10).At(1, 0, 0) +
            Sphere(0.7f, 10).At(1.8f, -0.15f, 0))
        .Scaled({size, size, 0.4f * size})
        .Shaded(Rgb(0xD6E6FA), WHITE);
}

/// The sky behind the board: turning rays, drifting clouds, twinkling stars and green hills at the foot. None of
/// it casts a shadow, and all of it stays far enough behind the board that the figures never seem to touch it.
void Scenery(Part stage) {
    const Part sun = stage.Child("sun").At(0, 4, 30);
    sun.Child("rays", SunRays(), SharedMaterial("spinRays", {.shader = "Unlit", .blend = Blend::Alpha}))
        .WithoutShadow();
    Repeat(sun, AnimationClip::Loop(80).Turn("rays", {{0, {0, 0, 0}}, {80, {0, 0, 360}}}, Ease::Linear));

    struct Drift {
        Vector3 at;
        float size;
        float seconds;
    };
    constexpr Drift CLOUDS[] = {{{-7.4f, 8.2f, 14}, 1, 9},      {{7.2f, 3.6f, 14}, 0.8f, 11},
                                {{-7.8f, -2.8f, 14}, 0.9f, 13}, {{7.6f, -8.4f, 14}, 1.1f, 10},
                                {{-8.6f, 14, 14}, 0.9f, 12},    {{8.2f, 12.5f, 14}, 1, 14}};
    for (int i = 0; i < std::ssize(CLOUDS); ++i) {
        const Drift& cloud = CLOUDS[i];
        const Part holder = stage.Child(fmt::format("cloud{}", i)).At(cloud.at);
        holder.Child("puff", Cloud(cloud.size), Flat()).WithoutShadow();
        const float sway = i % 2 == 0 ? 0.8f : -0.8f;
        Repeat(holder,
               AnimationClip::Loop(cloud.seconds)
                   .Move("puff", {{0, Vector3()}, {cloud.seconds / 2, RIGHT * sway}, {cloud.seconds, Vector3()}}));
    }

    const MeshRef star =
        SharedMesh("spinStar", [] { return Extrude(Star(5, 0.42f, 0.19f), 0.16f, 0.04f).Glowing(0.3f); });
    constexpr Vector2 STARS[] = {{-6.2f, 5.6f}, {6.3f, 7.9f},  {-6.6f, 0.8f},  {6.1f, -0.9f},
                                 {-6, -6.4f},   {6.6f, -4.6f}, {-5.8f, 10.8f}, {6.4f, 2.6f}};
    constexpr Color STAR_COLORS[] = {COIN, PINK, WHITE, TEAL};
    for (int i = 0; i < std::ssize(STARS); ++i) {
        const Part holder = stage.Child(fmt::format("star{}", i)).At(STARS[i].x, STARS[i].y, 6);
        const Part shape = holder.Child("shape").Showing(star).WithoutShadow();
        shape.GetRenderer().properties.Set(COLOR_PROPERTY, STAR_COLORS[i % std::ssize(STAR_COLORS)]);
        Repeat(holder, AnimationClip::Loop(1.6f + 0.3f * static_cast<float>(i % 3))
                           .Scale("shape", {{0, 0.75f}, {0.8f, 1.15f}, {1.6f, 0.75f}})
                           .Turn("shape", {{0, {0, 0, -12}}, {0.8f, {0, 0, 12}}, {1.6f, {0, 0, -12}}}));
    }

    const Shape hill = Dome(1, 24).Shaded(Darker(GREEN, 0.25f), GREEN);
    for (const float side : {-1.f, 1.f}) {
        stage.Child(side < 0 ? "leftHill" : "rightHill", hill.Scaled({6.5f, 3.6f, 1}), Flat())
            .At(side * 5.2f, BOTTOM - 2.2f, 10)
            .WithoutShadow();
    }
    stage
        .Child("middleHill", Dome(1, 24).Shaded(Darker(GREEN, 0.1f), Lighter(GREEN, 0.2f)).Scaled({8, 2.8f, 1}), Flat())
        .At(0, BOTTOM - 2.2f, 8)
        .WithoutShadow();
    // Tall screens see far below the course.
    stage.Child("meadow", Box({80, 20, 1}).Painted(Darker(GREEN, 0.1f)), Flat())
        .At(0, BOTTOM - 12.2f, 8)
        .WithoutShadow();
}

/// Seen from the camera, behind the figures, and close enough to them that their shadows stay small.
void Backdrop(Part stage) {
    const float height = TOP - BOTTOM;
    stage.Child("board", RoundedBox({2 * HALF_WIDTH + 0.4f, height, 0.3f}, 0.12f).Painted(BOARD))
        .At(0, (TOP + BOTTOM) / 2, BOARD_FRONT + 0.15f);
    Scenery(stage);
}

void Rails(Part stage) {
    const float height = TOP - BOTTOM;
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (HALF_WIDTH + RAIL_THICKNESS / 2);
        Block(stage, side < 0 ? "leftRail" : "rightRail", {RAIL_THICKNESS, height, 1.6f}, WHITE,
              {x, (TOP + BOTTOM) / 2});
        // Rays find these, and nothing else: no copy of a figure is put down beside the course.
        const Part guard = stage.Child(side < 0 ? "leftOutside" : "rightOutside").At(side * (HALF_WIDTH + 8), -14, 0);
        guard.OnLayer(Layers::OUT_OF_COURSE).Add<BoxCollider>(Vector3(16, 1, 4));
    }
}

void Pegs(Part stage) {
    const MeshRef peg = SharedMesh("spinPeg", [] {
        return Cylinder(PEG_RADIUS, 2 * BOARD_FRONT, 0.06f)
            .At(0, -BOARD_FRONT, 0)
            .Turned(90, 0, 0)
            .Painted(WHITE)
            .Glossy();
    });
    int count = 0;
    for (int row = 0; row < std::ssize(PEG_ROWS); ++row) {
        const int pegs = row % 2 == 0 ? 5 : 4;
        for (int i = 0; i < pegs; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(pegs - 1) / 2) * PEG_PITCH;
            const Part part = stage.Child(fmt::format("peg{}", count++)).Showing(peg).At(x, PEG_ROWS[row], 0);
            part.GetRenderer().properties.Set(COLOR_PROPERTY, PEG_COLORS[row]);
            part.Add<SphereCollider>(PEG_RADIUS).SetSurface(SLIPPERY, SPRINGY);
        }
    }
}

/// A cross of two bars on a hub. Each bar is a body of its own, so that it kicks what it sweeps.
Obstacle& Spinner(Part stage, int index, const Vector2& at) {
    const Part root = stage.Child(fmt::format("obstacle{}", index)).At(at.x, at.y, 0);
    auto& obstacle = root.Add<Obstacle>();
    obstacle.isReverse = index % 2 == 1;
    const Part rotor = root.Child("rotor");
    obstacle.rootTransform = &rotor.GetTransform();
    rotor.Child("hub", Cylinder(0.34f, 2 * BOARD_FRONT, 0.08f).At(0, -BOARD_FRONT, 0).Turned(90, 0, 0).Painted(INK));
    for (int arm = 0; arm < 2; ++arm) {
        const Vector3 size{2 * OBSTACLE_ARM, 0.24f, 0.5f};
        const Part bar =
            rotor.Child(fmt::format("bar{}", arm), RoundedBox(size, 0.1f).Painted(index % 2 == 0 ? RED : PURPLE))
                .Turned(0, 0, 90.f * static_cast<float>(arm));
        bar.Add<BoxCollider>(Vector3(size.x, size.y, 2)).SetSurface(SLIPPERY, SPRINGY);
        bar.Add<RigidBody>().SetKinematic(true);
    }
    return obstacle;
}

/// The sloping floor that gathers everything into the cup.
void Funnel(Part stage) {
    for (const float side : {-1.f, 1.f}) {
        Ramp(stage, side < 0 ? "leftFunnel" : "rightFunnel", {side * HALF_WIDTH, FUNNEL_TOP},
             {side * CUP_HALF_WIDTH, CUP_TOP}, WHITE);
    }
    // Ledges under the lower gates, which tip the figures toward the middle.
    for (const float side : {-1.f, 1.f}) {
        Ramp(stage, side < 0 ? "leftLedge" : "rightLedge", {side * HALF_WIDTH, -3.5f}, {side * 3.1f, -4.5f}, BLUE);
    }
}

Cup& BuildCup(Part stage) {
    const Part root = stage.Child("cup").At(0, CUP_TOP, 0);
    auto& cup = root.Add<Cup>();
    // Its trigger fills the cup, below the rims, so that a figure is counted before it can land.
    auto& trigger =
        root.Add<BoxCollider>(Vector3(2 * CUP_HALF_WIDTH - 0.2f, CUP_DEPTH - 0.4f, 2), -UP * (CUP_DEPTH / 2));
    trigger.SetTrigger(true);

    const Part model = root.Child("model");
    const Outline profile{{1.5f, -CUP_DEPTH - 0.25f}, {2, -0.1f}, {2.15f, 0.05f}, {2.05f, 0.15f}};
    model.Child("bucket", Lathe(profile, 24).Scaled({1, 1, 0.35f}).Painted(COIN).Glossy()).At(0, 0, -0.4f);
    model.Child("band", Box({3.6f, 0.34f, 0.06f}).Painted(ORANGE)).At(0, -0.55f, -1.15f);
    for (const float side : {-1.f, 1.f}) {
        Block(stage, side < 0 ? "leftRim" : "rightRim", {0.24f, CUP_DEPTH + 0.2f, 1}, COIN,
              {side * (CUP_HALF_WIDTH + 0.12f), CUP_TOP - CUP_DEPTH / 2});
    }
    Block(stage, "cupFloor", {2 * CUP_HALF_WIDTH + 0.5f, 0.3f, 1}, Darker(COIN, 0.2f),
          {0, CUP_TOP - CUP_DEPTH - 0.15f});

    const Node label = screens::WorldCanvas(model.Child("label").At(0, -1.05f, -1.3f).Object(), "canvas");
    screens::Caption(label, "humanGetText", "x0", 110).Sized({300, 130}).Bind(cup.humanGetText);

    AnimationClip hop = AnimationClip::Once(0.35f).Scale("model", {{0, 1}, {0.1f, 1.12f}, {0.35f, 1}});
    cup.getEffectAnim = &root.Add<Animator>(
        MakeGraph({{"Idle"}, {"GetMotion", std::move(hop)}}, {{"GetMotion", "Idle", When::Ended()}}));
    return cup;
}

void Title(Part stage) {
    const Part sign = stage.Child("title", RoundedBox({6.2f, 1.2f, 0.3f}, 0.25f).Painted(BLUE)).At(0, 10.5f, -0.1f);
    const Node canvas = screens::WorldCanvas(sign.Child("label").At(0, 0, -0.3f).Object(), "canvas");
    screens::Caption(canvas, "text", screens::Phrase{"Spin_Title"}, 80).Sized({560, 100});
}

Camera& SpinCamera(Part root) {
    Camera& camera = root.Child("spinCamera").At(CAMERA_POSITION).Add<Camera>();
    camera.fieldOfView = CAMERA_FIELD_OF_VIEW;
    camera.narrowestAspect = Canvas::DESIGN_SIZE.x / Canvas::DESIGN_SIZE.y;
    camera.nearPlane = 250;
    camera.farPlane = 400;
    camera.order = CAMERA_ORDER;
    return camera;
}

SpinStage& BuildStage(Part root) {
    const Part stage = root.Child("spinStage");
    auto& spinStage = stage.Add<SpinStage>();
    Backdrop(stage);
    Rails(stage);
    Title(stage);
    Pegs(stage);
    Funnel(stage);
    spinStage.cup = &BuildCup(stage);
    spinStage.initRagdollTransform = &stage.Child("initRagdoll").At(INIT_RAGDOLL).Turned(0, 180, 0).GetTransform();
    for (const Vector2& at : GATE_PLACES) {
        spinStage.gateTransforms.push_back(&stage.Child("gatePlace").At(at.x, at.y, 0).GetTransform());
    }
    for (const Vector2& at : MOVEMENT_GATE_PLACES) {
        spinStage.movementGateTransforms.push_back(&stage.Child("movementGatePlace").At(at.x, at.y, 0).GetTransform());
    }
    for (int i = 0; i < std::ssize(OBSTACLE_PLACES); ++i) {
        spinStage.obstacles.push_back(&Spinner(stage, i, OBSTACLE_PLACES[i]));
    }
    spinStage.courseBounds = Bounds::Between({-HALF_WIDTH - 1.2f, BOTTOM - 1, -2}, {HALF_WIDTH + 1.2f, TOP + 2, 2});
    return spinStage;
}

void BuildSpinScene(Part root) {
    PhysicsWorld& physics = root.Object().GetScene().Service<PhysicsWorld>();
    physics.SetCollidesWith(Layers::SPIN_FIGURE, {Layer::Default});
    physics.SetCollidesWith(Layers::OUT_OF_COURSE, {});
    Lighting& lighting = root.Object().GetScene().Service<Lighting>();
    lighting.sky = SharedMaterial("sky", {.shader = "Sky"});
    // From over the player's shoulder, so that the shadows on the upright board stay short.
    lighting.sunDirection = glm::normalize(Vector3(0.4f, -0.55f, 0.75f));

    auto& main = root.Add<SpinGameMain>();
    main.mainCamera = &SpinCamera(root);
    main.spinStage = &BuildStage(root);
}

/// A frame with a tinted pane, which the figures fall through. Its trigger is the pane.
void BuildGate(Part root, float width) {
    auto& gate = root.Add<Gate>();
    root.Add<BoxCollider>(Vector3(width, GATE_HEIGHT, 2)).SetTrigger(true);
    const Part pane = root.Child("pane", RoundedBox({width, GATE_HEIGHT, 0.12f}, 0.05f),
                                 SharedMaterial("spinGatePane", {.blend = Blend::Alpha}))
                          .WithoutShadow();
    gate.gateRenderer = &pane.GetRenderer();
    const MeshRef post = SharedMesh("spinGatePost", [] {
        return RoundedBox({0.2f, GATE_HEIGHT + 0.3f, 0.36f}, 0.08f).Painted(WHITE) +
               Sphere(0.14f, 10).At(0, GATE_HEIGHT / 2 + 0.2f, 0).Painted(COIN).Glossy();
    });
    for (const float side : {-1.f, 1.f}) {
        root.Child(side < 0 ? "leftPost" : "rightPost").Showing(post).At(side * (width / 2 + 0.1f), 0, 0);
    }
    const Node label = screens::WorldCanvas(root.Child("label").At(0, 0.02f, -0.3f).Object(), "canvas");
    screens::Caption(label, "text", "x2", 60).Sized({220, 70}).Bind(gate.text);
}

}  // namespace

void DefineSpin(Catalog& catalog) {
    DefineTemplate(catalog, "spinRagdoll", BuildSpinRagdoll);
    DefineTemplate(catalog, "normalGate", [](Part root) { BuildGate(root, GATE_WIDTH); });
    DefineTemplate(catalog, "movementGate", [](Part root) {
        BuildGate(root, MOVEMENT_GATE_WIDTH);
        root.Add<GateMovement>().gateTransform = &root.GetTransform();
    });
    DefineTemplate(catalog, "DailySpin", BuildSpinScene);
}

}  // namespace stickworks
