#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "boot/save/SaveRepair.h"

namespace stickworks {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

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
    save.upgradeStatuses2["AddHuman"] += 1;
    Repair();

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
    EXPECT_EQ(save.planetRewardConditions.size(), 10u);
    EXPECT_TRUE(save.planetRewardConditions[1]);

    save.loopData.loopCount = std::numeric_limits<int>::max();
    Repair();
    EXPECT_EQ(CountOf(save.planetRewardConditions), SaveLimits::LOOPS + 8);
}

TEST_F(SaveRepairTest, DropsMissionsThatTheGameDoesNotHave) {
    data.dailyMissionObject.missionDatas = {{.dailyMissionType = DailyMissionType::Merge}};
    save.missionSaveDatas = {{static_cast<DailyMissionType>(99)}, {DailyMissionType::Merge, -3}};
    Repair();
    EXPECT_THAT(save.missionSaveDatas, ElementsAre(FieldsAre(DailyMissionType::Merge, 0, false)));
}

}  // namespace
}  // namespace stickworks
