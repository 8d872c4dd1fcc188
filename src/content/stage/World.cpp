#include "content/stage/World.h"

#include "content/stage/Geometry.h"
#include "content/stage/TrayMount.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/widgets/Canvas.h"
#include "game/world/BackGroundObjects.h"
#include "game/world/Layers.h"
#include "production/workers/PutablePoint_MergeArea.h"

namespace stickworks {
namespace {

using namespace Palette;

/// The ground's collider is as thick as the tray's, since a human who hits either is stood on half of its height.
constexpr float FLOOR_THICKNESS = 0.1f;
constexpr Vector2 GROUND_SIZE{12 * AREA_SPACING, 60};
/// The quay and its moles, on the ground. They reach back to its far end.
constexpr float HARBOUR_X = -HARBOUR_PLACE * AREA_SPACING;
constexpr float HARBOUR_HALF_WIDTH = BASIN_HALF_WIDTH + 0.8f;
constexpr float HARBOUR_FRONT_Z = 6.4f;
/// Where humans may stand on the tray.
constexpr Vector2 TRAY_ROOM{6.8f, 1.8f};
constexpr Vector3 TRAY_POSITION{0, 3, 8.78f};

Camera& AddCamera(Part part, float fieldOfView) {
    Camera& camera = part.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    // On a narrow screen the world shrinks just as the HUD does, so that neither is cut.
    camera.narrowestAspect = Canvas::DESIGN_SIZE.x / Canvas::DESIGN_SIZE.y;
    return camera;
}

Camera& MainCamera(Part root) {
    // A held human hovers at a depth that grows with the field of view: only a long lens keeps him above the ground.
    Camera& camera = AddCamera(root.Child("mainCamera").At(UP * GROUND_Y + CAMERA_OFFSET).Turned(45, 180, 0), 12);
    camera.nearPlane = 20;
    camera.farPlane = 120;
    camera.layers = ~LayerMask{Layers::TAP_EFFECT, Layers::PREVIEW};
    camera.overlayLayers = {Layers::MERGE_AREA, Layers::HUMAN_ON_MERGE_AREA};
    return camera;
}

Camera& MapCamera(Part root) {
    Camera& camera = AddCamera(root.Child("subCamera"), 40);
    camera.farPlane = 150;
    camera.layers = {Layer::Default};
    camera.SetEnabled(false);
    return camera;
}

/// A padded play mat in a white frame, with its surface at y = 0.
Shape TrayShape() {
    constexpr Vector2 MAT = TRAY_ROOM + Vector2(0.7f, 0.55f);
    constexpr Color MAT_COLOR = Rgb(0xB9DAFB);

    std::vector<Vector3> rim;
    for (const Vector2& point : RoundedRectangle(MAT + 0.1f, 0.45f, 5)) rim.emplace_back(point.x, 0.02f, point.y);
    // The two ends meet in the middle of the far side.
    std::ranges::rotate(rim, rim.begin() + 18);
    rim.insert(rim.begin(), {0, rim.front().y, rim.front().z});
    rim.push_back(rim.front());

    const Shape pad = Decal(RoundedRectangle({0.66f, 0.63f}, 0.14f, 2));
    return Slab({MAT.x + 0.36f, 0.26f, MAT.y + 0.36f}, 0.58f, 0.08f).At(0, -0.3f, 0).Painted(BLUE).Glossy() +
           Plane(MAT - 0.1f).At(0, -0.02f, 0).Painted(MAT_COLOR) +
           pad.InRow(10, RIGHT * 0.72f).InRow(3, FORWARD * 0.69f).At(0, -0.01f, 0).Painted(Lighter(MAT_COLOR, 0.45f)) +
           Sweep(rim, 0.13f, 8).Painted(WHITE).Glossy();
}

Collider& Tray(Part camera) {
    const Part tray = camera.Child("mergeArea").OnLayer(Layers::MERGE_AREA).Tagged(Tags::MERGE_AREA);
    tray.GetTransform().SetPose(TRAY_POSITION, {});
    tray.Add<TrayMount>(*camera.Object().Get<Camera>());
    tray.Add<PutablePoint_MergeArea>();
    tray.Child("tray", TrayShape()).WithoutShadow();
    return tray.Add<BoxCollider>(Vector3(TRAY_ROOM.x, FLOOR_THICKNESS, TRAY_ROOM.y));
}

/// A level face between two corners, given as (x, z).
Shape Patch(const Rect& extent) {
    return Plane(extent.Size()).At(extent.Center().x, 0, extent.Center().y);
}

Shape GroundShape() {
    constexpr Vector2 END = GROUND_SIZE / 2.f;
    constexpr float WEST = HARBOUR_X - HARBOUR_HALF_WIDTH;
    constexpr float EAST = HARBOUR_X + HARBOUR_HALF_WIDTH;
    return Patch({-END, {WEST, END.y}}) + Patch({{WEST, HARBOUR_FRONT_Z}, {EAST, END.y}}) +
           Patch({{EAST, -END.y}, END});
}

Renderer& Quay(Part harbour) {
    const auto block = [](const Rect& top) {
        return Box({top.Size().x, 1, top.Size().y}).At(top.Center().x, -0.5f, top.Center().y);
    };
    const Shape stones = block({{-HARBOUR_HALF_WIDTH, QUAY_EDGE_Z}, {HARBOUR_HALF_WIDTH, HARBOUR_FRONT_Z}}) +
                         block({{BASIN_HALF_WIDTH, -GROUND_SIZE.y / 2}, {HARBOUR_HALF_WIDTH, QUAY_EDGE_Z}}).Mirrored();
    return harbour.Child("quay", stones, SharedMaterial("quay", {.shader = "Quay"})).WithoutShadow().GetRenderer();
}

Renderer& Sea(Part harbour) {
    const Shape half = Patch({{0, -GROUND_SIZE.y / 2}, {BASIN_HALF_WIDTH, QUAY_EDGE_Z}}).With([](Vertex& vertex) {
        vertex.uv = {BASIN_HALF_WIDTH + 0.4f - vertex.position.x, QUAY_EDGE_Z - vertex.position.z};
    });
    const Part sea = harbour.Child("sea", half.Mirrored(), SharedMaterial("sea", {.shader = "Sea"}));
    return sea.At(UP * SEA_Y).WithoutShadow().GetRenderer();
}

Renderer& Ground(Part root) {
    const Part ground = root.Child("ground", GroundShape(), SharedMaterial("ground", {.shader = "Ground"}));
    ground.At(0, GROUND_Y, 0).OnLayer(Layers::GROUND).Tagged(Tags::GROUND).WithoutShadow();
    ground.Add<BoxCollider>(Vector3(GROUND_SIZE.x, FLOOR_THICKNESS, GROUND_SIZE.y), UP * (-FLOOR_THICKNESS / 2));
    return ground.GetRenderer();
}

/// Most layers are there for rays and cameras alone.
void SetCollisions(PhysicsWorld& physics) {
    for (const auto& [name, layer] : Layers::BY_NAME) physics.SetCollidesWith(layer, {});
    physics.SetCollidesWith(Layer::Default, {Layer::Default});
    physics.SetCollidesWith(Layers::HUMAN_ON_MERGE_AREA, {Layers::MERGE_AREA, Layers::GROUND});
    physics.SetCollidesWith(Layers::DEBRIS, {Layers::GROUND});
}

}  // namespace

World BuildWorld(SceneObject& root) {
    SetCollisions(root.GetScene().Service<PhysicsWorld>());
    root.GetScene().Service<Lighting>().sky = SharedMaterial("sky", {.shader = "Sky"});

    Camera& camera = MainCamera(root);
    auto& backGround = root.AddChild("backGround").Add<BackGroundObjects>();
    backGround.groundRenderers = {&Ground(backGround.Object())};
    const Part harbour = Part(backGround.Object()).Child("harbour").At(HARBOUR_X, GROUND_Y, 0);
    backGround.portRenderers = {&Quay(harbour)};
    backGround.seaRenderers = {&Sea(harbour)};
    return {camera, MapCamera(root), Tray(camera.Object()), backGround};
}

}  // namespace stickworks
