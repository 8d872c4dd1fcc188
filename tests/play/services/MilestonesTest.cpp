/*
 * Raises game events under chosen loop counts and checks which of them reach the events file. Each
 * row of a table holds a loop, an action to run and a name to look for. One session serves all
 * rows, so the file keeps growing, and a name that must be absent may not occur in anything an
 * earlier row has sent.
 */
#include "framework/ecs/EntityComponent.h"
#include "game/components/StationComponents.h"
#include "game/world/AreaInfo.h"
#include "play/services/ServicesTest.h"

namespace stickworks {
namespace {

using MilestonesTest = ServicesTest;

TEST_F(MilestonesTest, OnlyThoseOfTheFirstLoopsAreReported) {
    StartFromSave();
    EXPECT_THAT(Events(), testing::HasSubstr("GameStart"));

    // Returns the action rather than running it, because the row's loop count has to be set first.
    const auto reachHumanLevel = [](int level) {
        return [level] {
            Stat().upgradeStatus_AddHuman.level = level;
            Bus().onAddHuman();
        };
    };
    // Lends the current area the name "Rocket" for the length of the event and then gives its own
    // back, as the later rows use the same session.
    const auto openRocketArea = [] {
        AreaInfo& area = *Stat().currentArea;
        const std::string name = std::exchange(area.areaName, "Rocket");
        Bus().onAreaUnlock(area);
        area.areaName = name;
    };
    // The count is the station's saved one, which the station has raised already.
    const auto launchOrDepart = [](const std::string& stationName, const std::string& kind, int count) {
        return [=] {
            // The cast to a reference throws if the saved record is of another type, so a wrong
            // station name cannot pass unnoticed.
            dynamic_cast<ALargeMachineSaveData&>(*Saved().largeMachineSaveData[stationName].data).fireCounter[kind] =
                count;
            Entity& station = FindActiveObjects(stationName).front()->Get<EntityComponent>()->ToEntity();
            // The component found on the station decides which event is raised: a rocket station
            // fires, any other must have a ship at hand.
            if (auto* rockets = station.GetComponent<RocketStationComponent>()) {
                Bus().onFireRocket(*rockets, *rockets->currentRocket);
            } else {
                Bus().onShipStarted(station, *station.GetComponent<ShipStationComponent>()->currentShip->owner);
            }
        };
    };
    // Rows come in pairs around a limit: loop 50 is sent and 51 is not, area loop 8 but not 9,
    // rocket 15 but not 16. Rows that expect nothing search for a shorter piece of the name, so an
    // event with another prefix would be caught too.
    const struct {
        int loop;
        std::function<void()> happen;
        std::string name;
        bool sent;
    } cases[] = {
        {0, reachHumanLevel(20), "Loop_0:Upgrade:Human:20", true},
        {0, reachHumanLevel(25), "Human:25", false},
        {0, reachHumanLevel(1010), "Human:1010", false},
        {50, reachHumanLevel(30), "Loop_50:Upgrade:Human:30", true},
        {51, reachHumanLevel(40), "Loop_51", false},
        {3, openRocketArea, "Loop_3:UnlockProgress:RocketArea", true},
        {8, openRocketArea, "rocket8", true},
        {9, openRocketArea, "rocket9", false},
        {0, launchOrDepart("Rocket_Station", "Rocket", 15), "Loop_0:LargeMachineFire:Rocket:15", true},
        {0, launchOrDepart("Rocket_Station", "Rocket", 16), "LargeMachineFire:Rocket:16", false},
        {0, launchOrDepart("Ship_Station", "Rowboat", 5), "Loop_0:LargeMachineFire:Rowboat:5", true},
        {0, launchOrDepart("Ship_Station", "Rowboat", 6), "LargeMachineFire:Rowboat:6", false},
    };
    for (const auto& [loop, happen, name, sent] : cases) {
        Stat().loopCount = loop;
        happen();
        game->Step();
        EXPECT_EQ(Events().find(name) != std::string::npos, sent) << name;
    }
}

}  // namespace
}  // namespace stickworks
