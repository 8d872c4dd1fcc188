/*
 * Builds the ship area: the station with its two routes and its status board, then belt, charger,
 * four generator plots and the harbour scenery. The order follows from what each piece refers to:
 * the belt needs the station, the charger needs the belt, and the plots need the charger. The
 * station's list of unlocks is filled last, because it holds the addresses of plots that exist
 * only by then. Positions on the ground are pairs of x and z, so the y of a Vector2 here is a
 * depth.
 */
#include "content/stage/ship/ShipArea.h"

#include "content/screens/Theme.h"
#include "content/stage/Belt.h"
#include "content/stage/Charger.h"
#include "content/stage/Geometry.h"
#include "content/stage/Plot.h"
#include "content/stage/ship/Harbour.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/runtime/SplineMeshComponent.h"
#include "game/components/StationComponents.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

using namespace Palette;

/// Ships come down one side of the basin, turn to the berth, and go back up the other side. The open sea begins beyond
/// what the tallest screen shows.
constexpr float BERTH_Z = QUAY_EDGE_Z - 1.85f;
// Also the x of both lanes and the distance from TURN_Z to the berth, so that a quarter circle
// fits exactly between lane and berth.
constexpr float TURN_RADIUS = 3.8f;
constexpr float OPEN_SEA_Z = -22;

/// A point of a route, as (x, z), and the ship's heading there.
struct Waypoint {
    Vector2 position;
    // In degrees: 0 heads toward +z, -90 toward -x and -180 toward -z.
    float yaw;
};

/// Each leg runs straight, or turns a quarter round the corner in which its two headings meet.
SplineMeshComponent& Route(Part route, const std::vector<Waypoint>& waypoints) {
    auto& spline = route.Add<SplineMeshComponent>();
    for (const auto& [position, yaw] : waypoints) {
        const Part node = route.Child("node").At(position.x, SEA_Y, position.y).Turned(0, yaw, 0);
        // The spline keeps pointers to the transforms of these parts, so the parts have to live as
        // long as it does.
        spline.nodes.push_back({&node.GetTransform(), &node.Child("control").GetTransform()});
    }
    // Each pass fills in the leg that starts at node i, so the last node keeps no control offset
    // or distance of its own. Written as i + 1 < size, the test also holds for an empty list,
    // where size - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        SplineNode& node = spline.nodes[i];
        const float span = glm::distance(waypoints[i].position, waypoints[i + 1].position);
        // The yaws are compared as plain numbers: one heading written as 180 and then as -180
        // would count as a turn.
        const bool straight = waypoints[i].yaw == waypoints[i + 1].yaw;
        // The offset runs along the node's own heading. From (3.8, TURN_Z) with yaw 0, going 3.8
        // ahead gives (3.8, BERTH_Z), the corner of the turn; on a straight leg the point lies
        // halfway.
        node.controlPoint->SetLocalPosition(FORWARD * (straight ? span / 2 : TURN_RADIUS));
        // A turn counts with its arc, 3.8 * PI / 2 or about 5.97, not with the shorter straight
        // span of about 5.37.
        node.distanceToNextNode = straight ? span : TURN_RADIUS * PI / 2;
        spline.totalDistance += node.distanceToNextNode;
    }
    return spline;
}

ShipStationStatusBoardElement BoardElement(Part slot, const ShipType& kind) {
    using screens::Icon;
    const screens::Node canvas = screens::WorldCanvas(slot.Child("face").At(0, 0.15f, 0).Object(), "canvas");
    Icon(canvas, "lock", "lock").Sized({40, 40});

    ShipStationStatusBoardElement element;
    // The picture starts hidden over the lock. Its name comes from the type, such as
    // "ship_Rowboat", so each ship kind needs an image of that name.
    const screens::Node picture = Icon(canvas, "picture", "ship_" + kind.typeName).Sized({58, 58}).Hidden();
    picture.Bind(element.spriteRenderer);
    const auto popUp = AnimationClip::Once(0.6f).Scale("", {{0, 0}, {0.3f, 1.5f}, {0.6f, 1}});
    element.animator = &picture.Add<Animator>(MakeGraph({{"Idle"}, {"Activate", popUp}}));
    const Shape light = Decal(RoundedRectangle({0.7f, 0.74f}, 0.14f)).Painted(YELLOW).Glowing();
    element.backGroundLightRenderer = &slot.Child("light", light).WithoutShadow().GetRenderer();
    return element;
}

/// Leans back to face the camera, with a slot for each ship kind.
std::vector<ShipStationStatusBoardElement> Board(Part board) {
    constexpr float SLOT_WIDTH = 0.7f;
    const auto& kinds = Resources().systemResources_ShipStation.shipTemplates;
    const float width = SLOT_WIDTH * kinds.size();
    board.Showing(Rod({}, UP * 0.45f, 0.06f).At(width / 2 - 0.2f, 0, 0).Mirrored().Painted(STEEL));
    const Shape frame = Slab({width + 0.26f, 0.1f, 1}, 0.2f).Painted(WHITE).Glossy() +
                        Slab({width + 0.08f, 0.11f, 0.82f}, 0.14f, 0.01f).Painted(INK);
    const Part panel = board.Child("panel", frame).At(0, 0.5f, 0).Turned(45, 0, 0);

    std::vector<ShipStationStatusBoardElement> elements;
    for (const ShipType* kind : kinds) {
        // The number of elements so far serves as the slot's index, so x must be worked out before
        // the push. With three kinds the width is 2.1 and the slots lie at 0.7, 0 and -0.7. The
        // elements keep the order of shipTemplates.
        const float x = width / 2 - SLOT_WIDTH * (elements.size() + 0.5f);
        elements.push_back(BoardElement(panel.Child("slot").At(x, 0.12f, 0), *kind));
    }
    return elements;
}

EntityComponent& BuildShipStation(const Area& area) {
    const Part root = area.Root().Child("Ship_Station");
    auto& entity = root.Add<EntityComponent>();
    auto& machine = entity.Add<LargeMachineComponent>();
    machine.stationIdentifyName = root.Object().name;
    machine.putArea = &area.info;

    constexpr float TURN_Z = BERTH_Z - TURN_RADIUS;
    // Ends the arrival and begins the departure, so a ship leaves with the place and heading in
    // which it berthed.
    constexpr Waypoint BERTH{{0, BERTH_Z}, -90};
    auto& station = entity.Add<ShipStationComponent>();
    station.startSpline =
        &Route(root.Child("arrival"), {{{TURN_RADIUS, OPEN_SEA_Z}, 0}, {{TURN_RADIUS, TURN_Z}, 0}, BERTH});
    station.endSpline =
        &Route(root.Child("departure"), {BERTH, {{-TURN_RADIUS, TURN_Z}, -180}, {{-TURN_RADIUS, OPEN_SEA_Z}, -180}});
    station.statusBoardElements = Board(root.Child("board").At(2.15f, 0, QUAY_EDGE_Z + 0.85f));

    area.info.largeMachineEntities.push_back(&entity);
    return entity;
}

}  // namespace

Area BuildShipArea(GameEnvironment& stage) {
    const Area area(stage, "Ship", Area::Place(HARBOUR_PLACE), {{}});
    EntityComponent& station = BuildShipStation(area);
    EntityComponent& belt =
        BuildBelt(area, {.name = "Ship_Belt", .from = {0, 1.1f}, .to = {0, QUAY_EDGE_Z + 0.55f}, .station = &station});
    EntityComponent& charger = BuildCharger(area, {.name = "Ship_Charger", .position = {0, 2.6f}, .belt = &belt});

    // Returns a reference, as does back, because the addresses of the plots are stored below; a
    // plain auto would give a copy. A side of 1 or -1 mirrors plate and cable across x = 0.
    const auto front = [&](const std::string& name, float side, const Color& color,
                           const Vector3& bubbleShift = {}) -> auto& {
        return BuildPlot(
            area, {name, 0, {2.8f * side, 2.4f}, color, &charger, {{1.6f * side, 2.8f}, {side, 2.8f}}, bubbleShift});
    };
    const auto back = [&](const std::string& name, float side, const Color& color,
                          const Vector3& bubbleShift = {}) -> auto& {
        // Each step changes only x or z, so the cable runs in right angles round to the charger's
        // side. It is written for side 1 and mirrored by the loop.
        std::vector<Vector2> cable{{2.4f, -0.3f}, {2.4f, 0.55f}, {1.25f, 0.55f}, {1.25f, 2.35f}, {1, 2.35f}};
        for (Vector2& point : cable) point.x *= side;
        return BuildPlot(area, {name, 0, {2.75f * side, -1.15f}, color, &charger, cable, bubbleShift});
    };
    // Over the cranks, their bubble would stand on the quay's board of ships: it stands before their plate, and that of
    // the pump in front to the right of its own.
    station.GetComponent<ShipStationComponent>()->nextShipUnlockInfo = {
        &front("Ship_Pump", 1, TEAL, {-1.3f, 0, 0}), &front("Ship_RoomRunner", -1, ORANGE),
        &back("Ship_HandleCrank", 1, PINK, {0.5f, -2, 1.7f})};
    // Built like the others but left out of nextShipUnlockInfo, so no ship is tied to it there.
    back("Ship_RotateFurnace", -1, PURPLE);

    BuildHarbour(area);
    return area;
}

}  // namespace stickworks
