#include "game/world/AreaInfo.h"
#include "play/services/ServicesTest.h"

namespace stickworks {
namespace {

using MilestonesTest = ServicesTest;

TEST_F(MilestonesTest, OnlyThoseOfTheFirstLoopsAreReported) {
    StartFromSave();
    EXPECT_THAT(Events(), testing::HasSubstr("GameStart"));

    const auto reachHumanLevel = [](int level) {
        return [level] {
            Stat().upgradeStatus_AddHuman.level = level;
            Bus().onAddHuman();
        };
    };
    const auto openRocketArea = [] {
        AreaInfo& area = *Stat().currentArea;
        const std::string name = std::exchange(area.areaName, "Rocket");
        Bus().onAreaUnlock(area);
        area.areaName = name;
    };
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
