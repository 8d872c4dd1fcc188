/*
 * Feeds damaged or outdated saves to RepairSaveData and compares the lists it leaves behind. The
 * fixture supplies a small configuration that the tests extend, since what may stay in the save is
 * judged against it. Entries that fit are kept in their order, missing ones are appended, and
 * numbers are brought into range.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "boot/save/SaveRepair.h"

namespace stickworks {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int MOST_INT = std::numeric_limits<int>::max();

class SaveRepairTest : public testing::Test {
protected:
    SaveRepairTest() {
        data.stickManTypes.resize(16);
        data.stageData.upgradeInfo_AddHuman.identifyName = "AddHuman";
        data.stageData.upgradeInfo_BatteryIncome.identifyName = "BatteryIncome";
    }

    void Repair() { RepairSaveData(save, data, 7); }

    ResourcesData data;
    SaveData save;
};

TEST_F(SaveRepairTest, TakesUpgradeLevelsFromTheOlderFormOnlyOnceAndAddsNewUpgrades) {
    const GeneratorType pump{.upgradable = true, .upgradeData{.info{.identifyName = "Pump"}}};
    const GeneratorType plain{.generatorName = "Belt"};
    data.implementedGenerators = {&plain, &pump};
    save.upgradeStatuses.Add("AddHuman", {.level = 12});
    Repair();
    // Raises the level taken over from 12 to 13; a second takeover from the older form would bring
    // back 12.
    save.upgradeStatuses2["AddHuman"] += 1;
    Repair();

    // Belt gets no entry, as it is not upgradable, and upgrades new to the save start at 1.
    EXPECT_THAT(save.upgradeStatuses2.elementList,
                ElementsAre(FieldsAre("AddHuman", 13), FieldsAre("BatteryIncome", 1), FieldsAre("Pump", 1)));
}

TEST_F(SaveRepairTest, SkinsFollowTheConfiguration) {
    const SkinData cap{.skinName = "Cap"};
    const SkinData crown{.skinName = "Crown"};
    data.skinDatas = {&cap, &crown};
    data.wearingPoints.resize(3);
    save.skinUnlockInfos.elementList = {{"Gone", true}, {"Crown", true}};
    save.rewardAdsCounter.elementList = {{"Gone", 2}, {"Cap", 1}, {"SomeMachine", -4}};
    // With three wearing points, 0 to 2, the entry for 5 goes and one for 2 is added.
    save.wearingSkins.elementList = {{0, "Crown"}, {1, "Gone"}, {5, "Crown"}};
    Repair();

    EXPECT_THAT(save.skinUnlockInfos.elementList, ElementsAre(FieldsAre("Crown", true), FieldsAre("Cap", false)));
    EXPECT_THAT(save.rewardAdsCounter.elementList, ElementsAre(FieldsAre("Cap", 1), FieldsAre("SomeMachine", 0)));
    EXPECT_THAT(save.wearingSkins.elementList, ElementsAre(FieldsAre(0, "Crown"), FieldsAre(1, ""), FieldsAre(2, "")));
}

TEST_F(SaveRepairTest, EveryPlanetOfTheMapHasItsFlags) {
    data.loopRewardData.loopRewardInfos = {{.getLoopIndex = 2}, {.getLoopIndex = 4}};
    save.planetRewardSkinConditions.elementList = {{3, true}, {4, true}};
    save.planetRewardConditions = {false, true};
    save.loopData.loopCount = 2;
    Repair();

    EXPECT_THAT(save.planetRewardSkinConditions.elementList, ElementsAre(FieldsAre(4, true), FieldsAre(2, false)));
    // A loop count of 2 and eight more give 10 flags, and the one already set at index 1 keeps its
    // value.
    EXPECT_EQ(save.planetRewardConditions.size(), 10u);
    EXPECT_TRUE(save.planetRewardConditions[1]);

    // Adding eight to this count would overflow an int, so it has to be limited to LOOPS first.
    save.loopData.loopCount = std::numeric_limits<int>::max();
    Repair();
    EXPECT_EQ(CountOf(save.planetRewardConditions), SaveLimits::LOOPS + 8);
}

TEST_F(SaveRepairTest, DropsMissionsThatTheGameDoesNotHaveAndAllButTheFirstOfAKind) {
    data.dailyMissionObject.missionDatas = {{.dailyMissionType = DailyMissionType::Merge},
                                            {.dailyMissionType = DailyMissionType::Tap}};
    // 99 is no mission of the configuration and goes; the first Merge survives with its -3 raised
    // to 0.
    save.missionSaveDatas = {{static_cast<DailyMissionType>(99)}, {DailyMissionType::Merge, -3}};
    // The 99,998 further Merges are dropped as repeats, and the Tap behind them must still be
    // found.
    save.missionSaveDatas.resize(100'000, {DailyMissionType::Merge, 5, true});
    save.missionSaveDatas.push_back({DailyMissionType::Tap, 2});
    Repair();
    EXPECT_THAT(save.missionSaveDatas, ElementsAre(FieldsAre(DailyMissionType::Merge, 0, false, 0),
                                                   FieldsAre(DailyMissionType::Tap, 2, false, 0)));
}

TEST_F(SaveRepairTest, EveryOfferRunsForNoLessThanNothingAndTakesOffNoMoreThanThePrice) {
    const float huge = std::numeric_limits<float>::max();
    // The second "a" is dropped as a repeat. Rates end up between 0 and 1, so -huge gives 0 and
    // huge gives 1; NaN, for which every ordering comparison is false, gives 0. The last numbers,
    // -5 and MOST_INT, become 0 and the COUNT limit.
    save.priceOffStatus.elementList = {{"a", {1, 0.3f, -5}},
                                       {"b", {1, -huge, 60}},
                                       {"a", {2, 0.5f, 60}},
                                       {"c", {1, huge, 60}},
                                       {"d", {1, NAN, MOST_INT}}};
    Repair();
    EXPECT_THAT(
        save.priceOffStatus.elementList,
        ElementsAre(FieldsAre("a", FieldsAre(1, 0.3f, 0)), FieldsAre("b", FieldsAre(1, 0.0f, 60)),
                    FieldsAre("c", FieldsAre(1, 1.0f, 60)), FieldsAre("d", FieldsAre(1, 0.0f, SaveLimits::COUNT))));
}

}  // namespace
}  // namespace stickworks
