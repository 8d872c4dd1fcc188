#include "content/stage/InitArea.h"

#include "content/stage/Backyard.h"
#include "content/stage/Charger.h"
#include "content/stage/Plot.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/world/UnlockRequireObject.h"

namespace stickworks {
namespace {

using namespace Palette;

/// The plots stand in three rows, to the left and the right of the charger. These are the left ones.
struct Row {
    Vector2 position;
    std::vector<Vector2> cable;
};
const Row FRONT_ROW{{2.45f, 2.1f}, {{1.05f, 2.1f}, {0.3f, 2.1f}, {0.3f, -1.1f}}};
const Row MIDDLE_ROW{{2.8f, -1.7f}, {{2.4f, -0.65f}, {2.4f, 0.15f}, {0.7f, 0.15f}, {0.7f, -1.1f}}};
const Row BACK_ROW{{2.3f, -5.6f}, {{2.1f, -4.55f}, {2.1f, -3.7f}, {1.22f, -3.7f}, {1.22f, -1.6f}, {1, -1.6f}}};

enum class Side { Left = 1, Right = -1 };

void BuildMachines(const Area& area) {
    EntityComponent& charger = BuildCharger(area, {.name = "Init_Charger", .position = {0, -1.6f}});
    const auto plot = [&](const std::string& name, int level, Row row, Side side, const Color& color,
                          const Vector3& bubbleShift = {}) -> auto& {
        const Vector2 mirror{static_cast<float>(side), 1};
        for (Vector2& point : row.cable) point *= mirror;
        return BuildPlot(area, {name, level, row.position * mirror, color, &charger, row.cable, bubbleShift});
    };

    // Over the bicycles, a bubble would stand on the count of the lock behind them.
    plot("Init_Bicycle", 0, FRONT_ROW, Side::Left, BLUE, {-2.1f, -1.2f, 0});
    const EntityComponent& firstLocked = plot("Init_RoomRunner", 1, FRONT_ROW, Side::Right, PURPLE);
    plot("Init_Pump", 1, MIDDLE_ROW, Side::Left, ORANGE);
    plot("Init_HamsterCauge", 1, MIDDLE_ROW, Side::Right, TEAL);
    // Over the back row, a bubble would stand under the side buttons or the counters of a 9:16 screen.
    plot("Init_Seesaw", 2, BACK_ROW, Side::Left, PINK, {-2.3f, -1.1f, 0});
    plot("Init_Blanco", 2, BACK_ROW, Side::Right, YELLOW, {1, 0, 0});

    area.stage.initLockObject = &firstLocked.GetComponent<ObjectLockComponent>()->unlockRequireObject->Object();
    area.stage.tutorialLevelupObject = &area.Milestone(1);
}

}  // namespace

Area BuildInitArea(GameEnvironment& stage) {
    const Area area(stage, "Init", Area::Place(0), {{0, -1.2f, -0.9f}, {0, -0.6f, -0.4f}, {}});
    BuildMachines(area);
    BuildBackyard(area);
    return area;
}

}  // namespace stickworks
