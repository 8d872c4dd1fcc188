/*
 * Decides whether a new calendar day has begun for a save and, if so, renews what is daily. The
 * date is kept in the save as text; when it differs from today's, the log-in streak moves on and
 * StartDay stamps the new date, allows the spin and draws missions. A new save goes through the
 * same StartDay, but with a fresh streak.
 */
#include "boot/save/DailyRenewal.h"

#include "engine/Engine.h"
#include "framework/util/Lists.h"

namespace stickworks {
namespace {

// Compared for equality alone, so the missing zero padding does no harm. A change of the format
// would make existing saves look like those of another day.
std::string TodaysText() {
    const Date today = Engine::Current().clock.Today();
    return fmt::format("{}/{}/{}", today.year, today.month, today.day);
}

// The pool is a copy, from which a drawn mission is removed so that it is not drawn again. A pool
// of 3 with a count of 5 gives 3 missions.
void DrawMissions(SaveData& save, std::vector<DailyMissionType> pool, int count) {
    for (; count > 0 && !pool.empty(); --count) {
        const auto drawn = pool.begin() + Dice().Integer(0, CountOf(pool));
        save.missionSaveDatas.push_back({*drawn});
        pool.erase(drawn);
    }
}

void InitializeSaveData_DailyMission(SaveData& save, const ResourcesData& data) {
    save.isGetCompleteMissionReward = false;
    save.missionSaveDatas.clear();
    const DailyMissionObject& missions = data.dailyMissionObject;
    DrawMissions(save, missions.twoMinMissionTypes, data.twoMinMissionNumbers);
    DrawMissions(save, missions.fiveMinMissionTypes, data.fiveMinMissionNumbers);
    for (const DailyMissionType type : missions.fixedMissionTypes) save.missionSaveDatas.push_back({type});
}

void StartDay(SaveData& save, const ResourcesData& data) {
    save.todaysData = TodaysText();
    save.canPlayDailySpin = true;
    InitializeSaveData_DailyMission(save, data);
}

/// Day 1, with nothing taken.
void InitializeSaveData_DailyReward(SaveData& save) {
    save.serialLoginDays = 1;
    save.isGetDailyReward = {};
    for (int day = 1; day <= LOGIN_REWARD_DAYS; ++day) save.isGetDailyReward.Add(day, false);
}

/// The streak waits on its last day until every reward has been taken.
void UpdateDailyReward(SaveData& save) {
    // Moves one day for a renewal, however many days have passed. From day 6 it goes to 7; there
    // it stays while a reward is untaken, and once all are taken it returns to 1. An empty list
    // also starts afresh.
    if (save.isGetDailyReward.Count() > 0 && save.serialLoginDays < LOGIN_REWARD_DAYS) {
        ++save.serialLoginDays;
    } else if (!save.isGetDailyReward.GetElementByValue(false)) {
        InitializeSaveData_DailyReward(save);
    }
}

}  // namespace

void InitializeDailyData(SaveData& save, const ResourcesData& data) {
    InitializeSaveData_DailyReward(save);
    StartDay(save, data);
}

bool LoadDailyData(SaveData& save, const ResourcesData& data) {
    // On the same day nothing is touched, so a used spin and the progress of the missions survive
    // a restart.
    if (save.todaysData == TodaysText()) return false;
    UpdateDailyReward(save);
    StartDay(save, data);
    return true;
}

}  // namespace stickworks
