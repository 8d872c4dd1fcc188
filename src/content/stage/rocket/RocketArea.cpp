#include "content/stage/rocket/RocketArea.h"

#include "content/stage/Belt.h"
#include "content/stage/Charger.h"
#include "content/stage/Plot.h"
#include "content/stage/rocket/LaunchSite.h"
#include "content/stage/rocket/RocketStation.h"

namespace stickworks {

Area BuildRocketArea(GameEnvironment& stage) {
    using namespace Palette;
    const Area area(stage, "Rocket", Area::Place(1), {{0, 0, -0.4f}, {0, 0.4f, 0}, {0, 0.8f, 0.4f}, {0, 1.2f, 0.8f}});

    EntityComponent* station = &BuildRocketStation(area, {0, -5.4f});
    EntityComponent* belt = &BuildBelt(area, {"Rocket_Belt", 0, {0, 1.4f}, {0, -2.9f}, station});
    EntityComponent* left = &BuildCharger(area, {"Rocket_Charger", 0, {0.8f, 2.7f}, belt});
    EntityComponent* right = &BuildCharger(area, {"Rocket_SecondCharger", 1, {-0.8f, 2.7f}, belt});

    const PlotPlan plots[] = {
        // Over the cranks, the bubble would stand on the sign of the runner behind while that is locked: it stands
        // beside
        // them, toward the belt.
        {"Rocket_HandleCrank",
         0,
         {3.1f, 2},
         BLUE,
         left,
         {{2.3f, 3}, {2.3f, 3.35f}, {0.8f, 3.35f}, {0.8f, 3}},
         {-2.1f, -1.3f, 0}},
        {"Rocket_Windmill", 0, {3.15f, -5}, GREEN, station, {{2.5f, -4}, {2.5f, -3.4f}, {1.5f, -3.4f}}},
        {"Rocket_RotateFurnace",
         1,
         {-3.1f, 2},
         ORANGE,
         right,
         {{-2.3f, 3}, {-2.3f, 3.35f}, {-0.8f, 3.35f}, {-0.8f, 3}}},
        // Far enough forward that the HUD's column of buttons leaves the outer runner's head free on a 9:16 screen.
        {"Rocket_RoomRunner", 2, {3.1f, -0.8f}, PINK, left, {{2.3f, 0.2f}, {2.3f, 0.7f}, {1.3f, 0.7f}, {1.3f, 2.4f}}},
        {"Rocket_HamsterCauge",
         3,
         {-3.15f, -4.4f},
         PURPLE,
         station,
         {{-2.5f, -3.4f}, {-1.5f, -3.4f}},
         // Over the wheels, the bubble would stand under the side buttons of a 9:16 screen.
         {2.35f, -1.95f, 0}},
    };
    for (const PlotPlan& plot : plots) BuildPlot(area, plot);

    BuildLaunchSite(area);
    return area;
}

}  // namespace stickworks
