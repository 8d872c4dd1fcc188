#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace stickworks {

/// Saved by number.
enum class DailyMissionType {
    GetHuman,
    IncomeUp,
    LaunchRocket,
    Gacha,
    Departure,
    GetScrew,
    PushBoostButton,
    RepairUFO,
    Merge,
    Tap,
    RotateFurnace,
    GetOrange,
};

enum class RewardType { Human, Screw, LoopDiamond, Money };

struct DailyMissionData {
    DailyMissionType dailyMissionType = DailyMissionType::GetHuman;
    int targetNumbers = 0;
    /// Of its text in the string table.
    std::string key;
    SpriteRef missionIcon;
    RewardType dailyMissisonRewardType = RewardType::Human;
    /// Of a human reward, counted from 1.
    int level = 0;
    int getNumbers = 0;
    /// Of a money reward, which then pays at least what the seated humans make in so many seconds at their own pace;
    /// 0 for an amount that stays getNumbers.
    int incomeSeconds = 0;
    SpriteRef rewardIcon;
};

struct DailyMissionObject {
    /// The pools that a day's missions are drawn from, and the missions of every day.
    std::vector<DailyMissionType> twoMinMissionTypes;
    std::vector<DailyMissionType> fiveMinMissionTypes;
    std::vector<DailyMissionType> fixedMissionTypes;
    std::vector<DailyMissionData> missionDatas;
};

struct DailyRewardData {
    RewardType dailyRewardType = RewardType::Human;
    int getNumbers = 0;
    int humanLevel = 0;
    SpriteRef rewardIcon;
};

/// The log-in rewards: one for each of the first six days, and all that the seventh gives.
struct DailyRewardDataObject {
    std::vector<DailyRewardData> normalDailyRewardDatas;
    std::vector<DailyRewardData> largeDailyRewardDatas;
};

}  // namespace stickworks
