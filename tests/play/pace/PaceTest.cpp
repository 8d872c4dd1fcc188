#include <nlohmann/json.hpp>

#include "playtest/AutoPlayer.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

/// A new game played by the auto player, as an attentive player who takes no bundle and watches only the ads that a
/// lock asks for, to the next planet.
using LongPaceTest = WorkshopTest;

double Minutes(const nlohmann::ordered_json& seconds) {
    return seconds.is_null() ? INFINITY : seconds.get<double>() / 60;
}

TEST_F(LongPaceTest, ANewGameMeetsItsMilestonesOnTimeAndTheSecondPlanetIsQuicker) {
    AllowAdBreaks();
    Play();
    const nlohmann::ordered_json first = AutoPlay(*game, std::nullopt);
    const nlohmann::ordered_json second = AutoPlay(*game, std::nullopt);
    RecordProperty("first", first.dump());
    RecordProperty("second", second.dump());

    const auto& milestones = first["milestones"];
    EXPECT_LT(Minutes(milestones["tutorial"]), 2);
    EXPECT_GT(Minutes(milestones["rocket"]), 5);
    EXPECT_LT(Minutes(milestones["rocket"]), 15);
    EXPECT_LT(Minutes(milestones["ship"]), 30);
    EXPECT_GT(Minutes(milestones["loop"]), 35);
    EXPECT_LT(Minutes(milestones["loop"]), 75);
    EXPECT_LT(Minutes(second["milestones"]["loop"]), Minutes(milestones["loop"]));
    for (const auto* run : {&first, &second}) EXPECT_LT(Minutes((*run)["longestIdle"]), 3);
}

}  // namespace
}  // namespace stickworks
