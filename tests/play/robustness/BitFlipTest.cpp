#include <gtest/gtest.h>

#include "game/save/BasicSaveDataFormatter.h"
#include "game/save/SaveDataFormatter.h"

namespace stickworks {
namespace {

/// Reads the bytes with each of their bits flipped in turn. A reader may refuse them by throwing, or read something
/// else; the sanitizers see to it that it does nothing worse. Answers how many it refused.
int RefusalsOfEveryBitFlip(const std::string& sound, const std::function<void(std::string_view)>& read) {
    int refused = 0;
    for (std::size_t bit = 0; bit < sound.size() * 8; ++bit) {
        std::string flipped = sound;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        try {
            read(flipped);
        } catch (const std::exception&) {
            ++refused;
        }
    }
    return refused;
}

TEST(BitFlipTest, TheBasicRecordSurvivesEveryFlippedBitAsPlainAndAsFramedBytes) {
    BasicSaveData small{.money = 300, .playTime = 70'000, .offlineStartTime = 1LL << 40, .screw = 3};
    BasicSaveData framed = small;
    for (int i = 0; i < 100; ++i) framed.rankingDatas.push_back({fmt::format("Rival {}", i), i * 1000, i == 50});

    for (const BasicSaveData& record : {small, framed}) {
        const std::string bytes = BasicSaveDataFormatter::Serialize(record);
        EXPECT_GT(RefusalsOfEveryBitFlip(bytes, [](auto flipped) { BasicSaveDataFormatter::Deserialize(flipped); }), 0);
    }
}

TEST(BitFlipTest, TheLargeRecordSurvivesEveryFlippedBit) {
    SaveData record{.saveDataVersion = 0, .todaysData = "2025/3/7", .tutorialState = TutorialState::Finish};
    record.existHumanInfos = {{3}, {2, "Init_Bicycle"}};
    record.areaLevels.Add("Init", 2);
    record.largeMachineSaveData.Add("Rocket", {std::make_shared<SaveData_RocketStation>()});
    record.priceOffStatus.Add("removeads", {.appearDateTimeBinary = 1LL << 40, .priceOffRate = 0.5f, .endTime = 60});
    const std::string text = SaveDataFormatter::Serialize(record);
    EXPECT_GT(RefusalsOfEveryBitFlip(text, [](auto flipped) { SaveDataFormatter::Deserialize(flipped); }), 0);
}

}  // namespace
}  // namespace stickworks
