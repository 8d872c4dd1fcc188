/*
 * Breaks one configuration value at a time in a temporary copy of the assets and expects the
 * application's start to fail with a message that points at the fault. Each round writes the
 * faulty file, starts, and puts the sound text back, so the rounds stay independent. The data
 * folder is shared by all rounds and must still be empty at the end, which shows that no failed
 * start left a save behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boot/Application.h"
#include "content/Content.h"
#include "engine/storage/Files.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Folders.h"
#include "support/TempFolder.h"

namespace stickworks {
namespace {

using Json = nlohmann::ordered_json;

// One round: the file's name without its extension, a JSON pointer to an existing value, what to
// put there, and a part of the expected message.
struct Fault {
    std::string file;
    std::string pointer;
    Json value;
    std::string message;
};

TEST(ResourcesLoader, AFaultNamesItsFileAndKeyAndStopsTheStartBeforeAnySave) {
    // The key reported need not be the key changed: a workerBaseMaxSpeed of 4 breaks a rule
    // between two speeds and is reported at workerMaxOverLimitSpeed.
    const Fault faults[] = {
        {"game", "/textTableName", "Other", R"(game.json: "textTableName" names no table)"},
        {"services", "/adUnits", Json::object(), R"("adUnits.interstitialAdUnitId" is missing)"},
        {"humans", "/levels/0/mesh", "nothing", R"(humans.json: "levels[0].mesh" names nothing)"},
        {"humans", "/defaultLevel", 99, R"("defaultLevel" must be a whole number from 0 to 15)"},
        {"humans", "/onlyHuman/1", "Humans", R"("onlyHuman[1]" must be one of)"},
        {"humans", "/workerBaseMaxSpeed", 4, R"("workerMaxOverLimitSpeed" must be above workerBaseMaxSpeed)"},
        {"humans", "/workerAnimSpeedMaxPowerOnAdsBoost", 1, R"("workerAnimSpeedMaxPowerOnAdsBoost" must be above 1)"},
        {"generators", "/kinds/Bicycle/generatorFunc", "Other", R"("kinds.Bicycle.generatorFunc" must be one of)"},
        {"economy", "/upgradeInfo_AddHuman/upgradeRequireRateInfos/1/applyStartNum", 1, "[1].applyStartNum"},
        {"shop", "/purchaseItems/human3.8/items/0/kind", "Hat", R"("purchaseItems.human3.8.items[0].kind" must be)"},
        {"shop", "/purchaseItems/human3.8/items/0/amount", 0, R"("purchaseItems.human3.8.items[0].amount" must be)"},
        {"shop", "/purchaseItems/hyperboost/items", Json::array(), R"("purchaseItems.hyperboost.items" must)"},
        {"daily", "/missions/fixedMissionTypes/0", "Merge", R"("missions.fixedMissionTypes[0]" stands in the mission)"},
        {"daily", "/missions/missionDatas/0/dailyMissionType", "Tap",
         R"("missions.missionDatas" has no mission GetHuman)"},
        {"ranking", "/enemyNames/5", "Mika", R"(ranking.json: "enemyNames[5]" must be a new name)"},
        {"skins", "/skins/0/point", "feet", R"(skins.json: "skins[0].point" must be one of)"},
        {"skins", "/skins/1/skinName", "cap", R"("skins[1].skinName" is the name of an earlier skin)"},
        {"skins", "/skins/2/require/kind", "Gold", R"("skins[2].require.kind" is no way to unlock a skin)"},
        {"loop", "/loopRewardData/loopRewardInfos/3/skin", "cap", "is a skin that is not won on the map"},
    };
    const TempFolder assets;
    const TempFolder dataFolder;
    std::filesystem::copy(AssetFolder(), assets.path, std::filesystem::copy_options::recursive);
    const ManualClock clock(0);
    DesktopPlatform platform(dataFolder.path);

    for (const auto& [name, pointer, value, message] : faults) {
        const std::filesystem::path file = assets.path / "config" / (name + ".json");
        const std::string sound = *ReadFile(file);
        Json faulty = Json::parse(sound);
        // at() throws for a path that does not exist, so a pointer that no longer fits the file
        // fails the test instead of adding a stray key.
        faulty.at(Json::json_pointer(pointer)) = value;
        ASSERT_FALSE(ReplaceFile(file, faulty.dump()));

        // The application is built inside the lambda, so that the matcher can catch what its
        // construction throws.
        const auto start = [&] { Application({assets.path, dataFolder.path, &clock}, platform, DefineContent); };
        EXPECT_THAT(start, testing::ThrowsMessage<FatalError>(testing::HasSubstr(message)));
        // Reached even when the expectation above fails, since EXPECT does not leave the test;
        // otherwise the next round would meet two faults.
        ASSERT_FALSE(ReplaceFile(file, sound));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.path));
}

}  // namespace
}  // namespace stickworks
