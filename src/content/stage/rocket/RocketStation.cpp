/*
 * Builds the pad with its gate, gantry, charge hose and battery sockets, and wires them to the
 * station's components. What stays still is one shape on the root, while whatever a clip moves or
 * a component points to is a child part. GateGraph finds "lift", "leftLeaf" and "rightLeaf" by
 * name, so Gate has to create them under the same names, below the part that holds the Animator.
 * BuildRocketStation puts it all together and lists the entity in its area.
 */
#include "content/stage/rocket/RocketStation.h"

#include "content/stage/rocket/LaunchSite.h"
#include "content/templates/Batteries.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/util/Lists.h"
#include "game/components/StationComponents.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

using namespace Palette;

constexpr float PAD_WIDTH = 3.1f;
constexpr float PAD_HEIGHT = 0.3f;
constexpr float GATE_WIDTH = 2.2f;
/// Deep enough to hide the tallest rocket.
constexpr float SHAFT_DEPTH = 4.2f;
constexpr Vector3 GANTRY{-1.5f, 0, -1.3f};
constexpr float SOCKET_RADIUS = 0.3f;
constexpr float SOCKET_HEIGHT = 0.45f;
/// On either side of the belt's end. Spent batteries are thrown toward +x, so that side is used first.
constexpr Vector3 SOCKETS[] = {{0.9f, 0, 2.2f}, {1.42f, 0, 1.85f}, {-0.9f, 0, 2.2f}, {-1.42f, 0, 1.85f}};

Shape Pad() {
    // The shaft is a dark square on top of the pad, not a hole in it.
    const Shape shaft = Plane(Vector2(GATE_WIDTH)).At(0, 0.01f, 0).Painted(Rgb(0x141A30));
    // Each stripe is longer than the gate by its own width and shifted by half of that, so it runs
    // from -1.1 to 1.36. It fills one corner and leaves the other to its neighbour, so the four
    // never overlap.
    const Shape stripes = HazardStripe(GATE_WIDTH + 0.26f, 0.26f).At(0.13f, 0.01f, GATE_WIDTH / 2 + 0.13f).Around(4);
    const Shape lamps = Dome(0.08f, 8).At(1.42f, 0, 1.42f).Around(4).Painted(RED).Glowing();
    return Slab({PAD_WIDTH, PAD_HEIGHT, PAD_WIDTH}, 0.25f, 0.06f).Painted(SLATE) +
           (shaft + stripes + lamps).At(UP * PAD_HEIGHT);
}

/// It folds back toward its origin.
Shape GateLeaf() {
    // The leaf lies between x = -REACH and 0, with its hinge at the origin, so a smaller scale on
    // x draws it toward the hinge.
    constexpr float REACH = GATE_WIDTH / 2;
    const Shape ribs = Box({0.05f, 0.08f, GATE_WIDTH - 0.2f}).InRow(4, RIGHT * 0.25f).Painted(Lighter(STEEL, 0.35f));
    return (Box({REACH - 0.02f, 0.05f, GATE_WIDTH}).Painted(STEEL) + ribs).At(-REACH / 2, 0, 0).Glossy(0.5f);
}

Shape Gantry() {
    constexpr int FLOORS = 5;
    constexpr float FLOOR = 0.62f;
    constexpr float HALF = 0.27f;
    constexpr float TOP = FLOORS * FLOOR + PAD_HEIGHT;
    // The foot overlaps the pad's corner; being 0.05 higher keeps the two tops from flickering.
    Shape tower = Slab({0.85f, PAD_HEIGHT + 0.05f, 0.85f}, 0.1f).Painted(SLATE);
    for (int floor = 0; floor < FLOORS; ++floor) {
        // An upright, a brace and a beam make one side of a floor, and Around(4) closes it into a
        // cage. Five floors of 0.62 on the pad's 0.3 put TOP at 3.4.
        const Shape side = Rod({HALF, 0, HALF}, {HALF, FLOOR, HALF}, 0.05f) +
                           Rod({-HALF, 0, HALF}, {HALF, FLOOR, HALF}, 0.03f, 4) +
                           Rod({-HALF, FLOOR, HALF}, {HALF, FLOOR, HALF}, 0.035f, 4);
        tower += side.Around(4).At(0, PAD_HEIGHT + FLOOR * floor, 0).Painted(floor % 2 == 0 ? RED : WHITE);
    }
    return tower.Glowing(0.2f) + Slab({0.85f, 0.1f, 0.85f}, 0.1f).At(0, TOP, 0).Painted(WHITE) +
           Rod(UP * TOP, UP * (TOP + 0.55f), 0.03f).Painted(STEEL) +
           Sphere(0.09f, 8).At(0, TOP + 0.6f, 0).Painted(RED).Glowing();
}

Shape Socket() {
    return Cylinder(SOCKET_RADIUS, SOCKET_HEIGHT, 0.06f, 12).Painted(WHITE).Glossy() +
           (Torus(BATTERY_RADIUS, 0.045f, 12, 4).Painted(CHARGE).Glowing(0.6f) +
            Disc(BATTERY_RADIUS, 10).At(0, 0.01f, 0).Painted(INK))
               .At(UP * SOCKET_HEIGHT);
}

// The lift rests at 0.35 and sinks to -3.85. The tallest rocket, HeavyLifter, is about 3.9 high,
// so its tip then stands near 0.05, below the shaft's square at 0.31. A taller rocket needs a
// deeper SHAFT_DEPTH.
AnimationGraphRef GateGraph() {
    const Vector3 folded{0.06f, 1, 1};
    const Vector3 raised = UP * (PAD_HEIGHT + 0.05f);
    const Vector3 lowered = raised - UP * SHAFT_DEPTH;
    auto opening = AnimationClip::Once(2).Move("lift", {{0, lowered}});
    auto rollOut = AnimationClip::Once(1.5f).Move("lift", {{0, lowered}, {1, raised + UP * 0.2f}, {1.5f, raised}});
    // GateOpen ends with the lift down and the leaves folded, just as NewRocketSpawn begins, so
    // one can follow the other without a jump. The leaves close again from 0.9 to 1.35, while the
    // lift is ending its rise and settling.
    for (const char* leaf : {"leftLeaf", "rightLeaf"}) {
        opening.Scale(leaf, {{0.2f, 1}, {1.7f, folded}});
        rollOut.Scale(leaf, {{0.9f, folded}, {1.35f, 1}});
    }
    return MakeGraph({{"Closed", AnimationClip::Once(1).Move("lift", {{0, raised}})},
                      {"GateOpen", opening},
                      {"NewRocketSpawn", rollOut}});
}

void Gate(Part root, RocketStationComponent& station) {
    const Vector3 hinge{GATE_WIDTH / 2, PAD_HEIGHT + 0.03f, 0};
    root.Child("leftLeaf", GateLeaf()).At(hinge);
    // The half turn makes this leaf reach toward +x, so both meet at the middle of the gate.
    root.Child("rightLeaf", GateLeaf()).At(-hinge.x, hinge.y, 0).Turned(0, 180, 0);
    station.rocketSetPosition = &root.Child("lift").GetTransform();
    station.animator = &root.Add<Animator>(GateGraph());

    // The pad is sunk into the planet's own soil, which shows round its foot.
    const Shape soil = Decal(RoundedRectangle(Vector2(PAD_WIDTH + 0.3f), 0.4f)).At(0, 0.035f, 0);
    // The soil's height of 0.035 puts it just over the service road's markings at 0.03, which run
    // on under the front of the pad.
    station.gateGroundRenderer =
        &root.Child("gateGround", soil, SharedMaterial("ground", {.shader = "Ground"})).WithoutShadow().GetRenderer();
}

/// It hangs from the gantry, and is drawn back into it for a launch.
LineRenderer& ChargeHose(Part root) {
    const MaterialRef hose = SharedMaterial("chargeHose", {.properties = {{COLOR_PROPERTY, CHARGE}}});
    // The points are relative to the gantry at a height of 2.3. The last one comes to (-0.15, 2.2,
    // -0.3) on the pad, which is inside the hull of a rocket on the lift.
    std::vector<Vector3> points{{}, {0.15f, -0.35f, 0.5f}, {0.6f, -0.45f, 0.9f}, {1.35f, -0.1f, 1}};
    return root.Child("chargeLine").At(GANTRY + UP * 2.3f).Add<LineRenderer>(std::move(points), 0.13f, hose);
}

}  // namespace

EntityComponent& BuildRocketStation(const Area& area, const Vector2& position) {
    const Part root = area.Level(0).Child("Rocket_Station", Pad() + Gantry().At(GANTRY)).At(position.x, 0, position.y);
    auto& entity = root.Add<EntityComponent>();

    auto& station = entity.Add<RocketStationComponent>();
    // The components keep pointers into the area's info and to the child parts, so these have to
    // outlive the station.
    station.setArea = &area.info;
    station.chargeLineToRocket = &ChargeHose(root);
    Gate(root, station);
    // The spots are listed in the order of SOCKETS, so reordering that table changes their order
    // here too.
    for (const Vector3& place : SOCKETS) {
        const Part socket = root.Child("socket", SharedMesh("rocketSocket", Socket)).At(place);
        // Lowering the sphere by its radius puts its top level with the socket's, at 0.45.
        socket.OnLayer(Layers::GROUND).Add<SphereCollider>(SOCKET_RADIUS, UP * (SOCKET_HEIGHT - SOCKET_RADIUS));
        // Half a battery above the socket, for a battery placed by its middle.
        const Part spot = socket.Child("dischargeSpot").At(UP * (SOCKET_HEIGHT + BATTERY_HEIGHT / 2));
        station.batteryDischargeSpots.push_back({&spot.GetTransform()});
    }

    auto& machine = entity.Add<LargeMachineComponent>();
    machine.stationIdentifyName = root.Object().name;
    machine.putArea = &area.info;
    // The index in this list is the machine's level, so level 0, which has no milestone, still
    // needs its null entry.
    for (int level = 0; level < CountOf(area.info.areaLevelInfos); ++level) {
        machine.unlockInfosOnMachineLevelUp.push_back(level == 0 ? nullptr : &area.Milestone(level));
    }
    area.info.largeMachineEntities.push_back(&entity);
    return entity;
}

}  // namespace stickworks
