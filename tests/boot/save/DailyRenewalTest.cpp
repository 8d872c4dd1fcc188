/*
 * Advances the clock day by day and checks what LoadDailyData renews: the missions, the spin and
 * the login streak. The call returns true when a new day has begun and false within the same day.
 */
#include "boot/save/DailyRenewal.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

using enum DailyMissionType;
using testing::AnyOf;

class DailyRenewalTest : public EngineTest {
protected:
    bool StartTomorrow() {
        clock.Advance(24 * 3600);
        return LoadDailyData(save, data);
    }

    ResourcesData data;
    SaveData save;
};

TEST_F(DailyRenewalTest, EachDayDrawsDistinctMissionsAndAllowsTheSpinOnce) {
    // Two of the three short missions are drawn; with the other two lists taken whole, a day has
    // five.
    data.dailyMissionObject = {{GetHuman, Merge, Tap}, {Departure}, {GetOrange, RepairUFO}};
    data.fiveMinMissionNumbers = 2;
    InitializeDailyData(save, data);
    save.canPlayDailySpin = false;
    EXPECT_FALSE(LoadDailyData(save, data));
    EXPECT_FALSE(save.canPlayDailySpin);

    for (int day = 0; day < 10; ++day) {
        save.missionSaveDatas[0].currentNumbers = 5;
        ASSERT_TRUE(StartTomorrow());
        std::vector<DailyMissionType> types;
        for (const MissionSaveData& mission : save.missionSaveDatas) types.push_back(mission.dailyMissionType);
        const auto isShort = AnyOf(GetHuman, Merge, Tap);
        ASSERT_THAT(types, testing::ElementsAre(isShort, isShort, Departure, GetOrange, RepairUFO));
        EXPECT_NE(types[0], types[1]);
        EXPECT_EQ(save.missionSaveDatas[0].currentNumbers, 0);
    }
    EXPECT_TRUE(save.canPlayDailySpin);
    // Ten steps of one day lead here from 2025/3/7.
    EXPECT_EQ(save.todaysData, "2025/3/17");
}

TEST_F(DailyRenewalTest, TheStreakWaitsOnItsSeventhDayUntilAllIsTaken) {
    InitializeDailyData(save, data);
    // Each step takes the reward of the day before the expected one. The second 7 only takes day 6
    // again, so day 7 is still open and the streak waits.
    for (const int expected : {2, 3, 4, 5, 6, 7, 7}) {
        save.isGetDailyReward[expected - 1] = true;
        StartTomorrow();
        EXPECT_EQ(save.serialLoginDays, expected);
    }
    // With day 7 taken as well, the next day starts over at 1 with all seven flags cleared.
    save.isGetDailyReward[7] = true;
    StartTomorrow();
    EXPECT_EQ(save.serialLoginDays, 1);
    EXPECT_EQ(save.isGetDailyReward.Count(), 7);
    EXPECT_FALSE(save.isGetDailyReward.GetElementByValue(true));
}

}  // namespace
}  // namespace stickworks
