#include "content/stage/underground/UndergroundArea.h"

#include "content/stage/Geometry.h"
#include "content/stage/Plot.h"
#include "content/stage/underground/Cave.h"
#include "content/stage/underground/HumanGenerator.h"
#include "engine/physics/Collider.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

using namespace Palette;

/// A held human hovers at a depth that goes by the camera's distance from y = 0, so the camera is as far below that
/// as it is above it elsewhere. Off to the side, no sunk level hangs in its view.
constexpr Vector3 CAVE_ORIGIN{3 * AREA_SPACING, -GROUND_Y - 2 * CAMERA_OFFSET.y, 0};
constexpr int STEPS = 6;

/// A round sign with an arrow that points up.
Shape ArrowSign(float roll) {
    const Outline arrow{{0, 0.24f}, {-0.22f, 0}, {-0.09f, 0}, {-0.09f, -0.2f}, {0.09f, -0.2f}, {0.09f, 0}, {0.22f, 0}};
    const Shape disc = Cylinder(0.38f, 0.06f).Painted(WHITE) + Cylinder(0.32f, 0.08f).Painted(PURPLE);
    return (disc.Turned(90, 0, 0) + Extrude(arrow, 0.04f).Turned(0, 0, roll).At(0, 0, 0.09f))
        .Turned(-45, 0, 0)
        .Glowing(0.7f);
}

/// The ground has no hole, so the steps are drawn on it, each narrower and darker than the last.
Shape StairWell() {
    Shape well = Plane({1.1f, 1.4f}).At(0, 0.02f, 0).Painted(Rgb(0x1C1840));
    for (int i = 0; i < STEPS - 1; ++i) {
        const Color color = Lerp(Rgb(0xE3E0F7), Rgb(0x4B3A96), i / (STEPS - 2.f));
        well += Plane({1.06f - 0.09f * i, 0.2f - 0.015f * i}).At(0, 0.03f, 0.58f - 0.235f * i).Painted(color);
    }
    const Shape wall = RoundedBox({0.18f, 0.3f, 1.55f}, 0.06f).At(0.61f, 0.12f, 0).Mirrored() +
                       RoundedBox({1.4f, 0.3f, 0.18f}, 0.06f).At(0, 0.12f, -0.72f);
    return well.Glowing(0.7f) + wall.Painted(PURPLE).Glossy() +
           Rod({0, 0, -0.74f}, {0, 0.7f, -0.74f}, 0.04f).Painted(WHITE) + ArrowSign(180).At(0, 0.8f, -0.7f);
}

/// It climbs toward -z, to a doorway full of daylight.
Shape Staircase() {
    constexpr Vector3 TREAD{0, 0.18f, -0.27f};
    Shape stairs;
    for (int i = 1; i <= STEPS; ++i) {
        const Shape step = RoundedBox({1.2f, TREAD.y * i, 0.32f}, 0.04f, 1).At(0, TREAD.y * i / 2, 0.9f + TREAD.z * i);
        stairs += step.Painted(Lerp(Rgb(0xB9B2EA), Rgb(0xFFF0C4), i / float{STEPS})).Glowing(0.25f);
        stairs += Box({1.16f, 0.07f, 0.02f}).At(TREAD * (i - 0.6f) + FORWARD * 0.9f).Painted(Darker(PURPLE, 0.3f));
    }
    const Vector3 top = FORWARD * 0.75f + TREAD * float{STEPS};
    const Shape doorway =
        Extrude(RoundedRectangle({1.36f, 1.2f}, 0.3f), 0.2f, 0.04f).Painted(WOOD) +
        Extrude(RoundedRectangle({1.04f, 0.96f}, 0.22f), 0.24f).Shaded(Rgb(0xFFF6CF), Rgb(0x9FDCFF)).Glowing();
    const Shape rail = Sweep({{0.62f, 0, 0.7f}, {0.62f, 0.5f, 0.7f}, top + Vector3(0.62f, 0.4f, 0)}, 0.045f);
    return stairs + doorway.At(top + UP * 0.45f) + rail.Mirrored().Painted(COIN) +
           ArrowSign(0).At(top + Vector3(0, 0.65f, 0.4f));
}

void BuildStairs(Part stairs, const Shape& shape, MoveDirection direction, float height) {
    stairs.Showing(shape).OnLayer(Layers::STAIR).Add<BoxCollider>(Vector3(1.5f, height, 1.7f), UP * height / 2.f);
    stairs.Add<EntityComponent>().Add<StairComponent>().moveType = direction;
}

void BuildFeeders(const Area& area, EntityComponent& station) {
    const auto plot = [&](const std::string& name, float side, float z, const Color& color, std::vector<Vector2> cable,
                          const Vector3& bubbleShift = {}) {
        for (Vector2& point : cable) point.x *= side;
        BuildPlot(area, {name, 0, {2.95f * side, z}, color, &station, cable, bubbleShift});
    };
    const std::vector<Vector2> front{{1.55f, 2.2f}, {0.3f, 2.2f}, {0.3f, -0.9f}};
    const std::vector<Vector2> back{{2.4f, 0.25f}, {2.4f, 0.7f}, {0.75f, 0.7f}, {0.75f, -0.9f}};
    // Over the front row's machines, a bubble would stand on the sign of the locked machine behind: it stands beside
    // them, toward the middle.
    plot("Underground_HamsterCauge", 1, 2.2f, TEAL, front, {-2.2f, -1.85f, 0});
    plot("Underground_Bicycle", -1, 2.2f, PINK, front, {2, -1.25f, 0});
    // Forward enough that the HUD's column of buttons leaves the outer pump's head free on a 9:16 screen.
    plot("Underground_Pump", 1, -0.85f, GREEN, back);
    plot("Underground_HandleCrank", -1, -0.85f, ORANGE, back);
}

}  // namespace

void BuildUndergroundArea(const Area& above, Part stairHead) {
    const Area area(above.stage, "Underground", CAVE_ORIGIN, {{}});
    above.info.connectedArea_Down = &area.info;
    area.info.connectedArea_Up = &above.info;
    BuildStairs(stairHead.Child("stairsDown"), StairWell(), MoveDirection::Down, 0.6f);
    BuildStairs(area.Root().Child("stairsUp").At(-2.75f, 0, -4.5f), Staircase(), MoveDirection::Up, 2);

    BuildFeeders(area, BuildHumanGenerator(area, {0, -4.6f}));
    BuildCave(area.Root().Child("cave"));
}

}  // namespace stickworks
