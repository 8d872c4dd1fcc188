/*
 * Reads the daily missions and the login rewards. Both go through ReadReward, which checks a
 * reward in one common form before its fields are copied into the record of either kind. The
 * mission pools are read one after another, each against those before it, and then compared with
 * the mission descriptions. The human levels must already be in the data, since their number
 * limits the level of a reward.
 */
#include "boot/config/ConfigReaders.h"
#include "framework/util/Lists.h"

namespace stickworks {
namespace {

/// In the order of DailyMissionType and RewardType, whose numbers are saved.
const std::vector<std::string> MISSION_TYPE_NAMES = {"GetHuman",  "IncomeUp", "LaunchRocket",    "Gacha",
                                                     "Departure", "GetScrew", "PushBoostButton", "RepairUFO",
                                                     "Merge",     "Tap",      "RotateFurnace",   "GetOrange"};
const std::vector<std::string> REWARD_TYPE_NAMES = {"Human", "Screw", "LoopDiamond", "Money"};

// The most humans that one reward may give; the other rewards are bounded only by the range of an
// int.
constexpr int MOST_REWARDED_HUMANS = 20;

DailyMissionType ReadMissionType(const ConfigNode& node) {
    return static_cast<DailyMissionType>(node.OneOf(MISSION_TYPE_NAMES));
}

// The part that missions and login rewards have in common, kept only while reading.
struct Reward {
    RewardType type = RewardType::Human;
    int getNumbers = 0;
    /// Of a human, counted from 1.
    int level = 0;
    SpriteRef icon;
};

/// A human reward also needs its level; the amount of the others may be anything above 0.
Reward ReadReward(const ConfigNode& node, const ResourcesData& data, const std::string& levelKey) {
    Reward reward{.type = static_cast<RewardType>(node["reward"].OneOf(REWARD_TYPE_NAMES))};
    const bool isHuman = reward.type == RewardType::Human;
    reward.getNumbers = node["getNumbers"].Int(1, isHuman ? MOST_REWARDED_HUMANS : std::numeric_limits<int>::max());
    // For other rewards the level stays 0, which no human has. The key is a parameter because
    // missions call it "level" and login rewards "humanLevel".
    if (isHuman) reward.level = node[levelKey].Int(1, CountOf(data.stickManMergeAbleTypes));
    reward.icon = node["rewardIcon"].AsAsset<Sprite>();
    return reward;
}

// `taken` holds the types of the pools read earlier. If "Tap" stands there and again in this list,
// the start of the second one is where the reading fails.
std::vector<DailyMissionType> ReadMissionPool(const ConfigNode& node, const std::vector<DailyMissionType>& taken) {
    std::vector<DailyMissionType> pool;
    for (const ConfigNode& item : node.Items()) {
        const DailyMissionType type = ReadMissionType(item);
        // A mission has one row in the window, so no day may hold a type twice.
        if (Contains(pool, type) || Contains(taken, type)) item.Fail("stands in the mission pools twice");
        pool.push_back(type);
    }
    return pool;
}

DailyMissionObject ReadMissions(const ConfigNode& node, const ResourcesData& data) {
    DailyMissionObject missions;
    missions.twoMinMissionTypes = ReadMissionPool(node["twoMinMissionTypes"], {});
    missions.fiveMinMissionTypes = ReadMissionPool(node["fiveMinMissionTypes"], missions.twoMinMissionTypes);
    // Gathers the types of both drawn pools, first to keep them out of the fixed missions and
    // later to check the descriptions.
    std::vector<DailyMissionType> drawable = missions.twoMinMissionTypes;
    drawable.insert(drawable.end(), missions.fiveMinMissionTypes.begin(), missions.fiveMinMissionTypes.end());
    missions.fixedMissionTypes = ReadMissionPool(node["fixedMissionTypes"], drawable);

    for (const ConfigNode& item : node["missionDatas"].Items()) {
        DailyMissionData mission{.dailyMissionType = ReadMissionType(item["dailyMissionType"]),
                                 .targetNumbers = item["targetNumbers"].Int(1),
                                 .key = item["key"].String()};
        // The icon of the mission may be left out, but the one of its reward may not.
        if (item.Has("missionIcon")) mission.missionIcon = item["missionIcon"].AsAsset<Sprite>();
        const Reward reward = ReadReward(item, data, "level");
        mission.dailyMissisonRewardType = reward.type;
        mission.level = reward.level;
        mission.getNumbers = reward.getNumbers;
        mission.rewardIcon = reward.icon;
        if (item.Has("incomeSeconds")) {
            // Refused for other rewards, so that a file cannot give seconds of income to a reward
            // that is not paid in money.
            if (reward.type != RewardType::Money) item["incomeSeconds"].Fail("is for a reward of money");
            mission.incomeSeconds = item["incomeSeconds"].Int(1);
        }
        missions.missionDatas.push_back(std::move(mission));
    }
    // Every type that a day can hold must be shown and counted.
    drawable.insert(drawable.end(), missions.fixedMissionTypes.begin(), missions.fixedMissionTypes.end());
    // A pool with "Merge" but no description of it fails here. The number of the type leads back
    // to its name, because ReadMissionType took it from the same list.
    for (const DailyMissionType type : drawable) {
        if (std::ranges::count(missions.missionDatas, type, &DailyMissionData::dailyMissionType) == 0) {
            node["missionDatas"].Fail("has no mission " + MISSION_TYPE_NAMES[static_cast<int>(type)]);
        }
    }
    return missions;
}

std::vector<DailyRewardData> ReadLoginRewards(const ConfigNode& node, const ResourcesData& data, int atLeast) {
    std::vector<DailyRewardData> rewards;
    for (const ConfigNode& item : node.Items(atLeast)) {
        const Reward reward = ReadReward(item, data, "humanLevel");
        // Filled by position: type, amount, level and icon must keep the order of the fields in
        // DailyRewardData.
        rewards.push_back({reward.type, reward.getNumbers, reward.level, reward.icon});
    }
    return rewards;
}

}  // namespace

// The missions come from one node and the login rewards from another. The numbers of missions and
// the reward for completing all may be 0.
void ReadDailyConfig(const ConfigNode& file, ResourcesData& data) {
    const ConfigNode missions = file["missions"];
    data.dailyMissionObject = ReadMissions(missions, data);
    data.twoMinMissionNumbers = missions["twoMinMissionNumbers"].Int(0);
    data.fiveMinMissionNumbers = missions["fiveMinMissionNumbers"].Int(0);
    data.allCompleteMissionReward = missions["allCompleteMissionReward"].Int(0);

    const ConfigNode login = file["loginRewards"];
    // The tab has a view for each of the first six days, and the seventh shows three rewards.
    constexpr int NORMAL_DAYS = 6;
    constexpr int LARGE_REWARDS = 3;
    // The numbers are lower limits, so a longer list is accepted as well.
    data.dailyRewardDataObject = {ReadLoginRewards(login["normalDailyRewardDatas"], data, NORMAL_DAYS),
                                  ReadLoginRewards(login["largeDailyRewardDatas"], data, LARGE_REWARDS)};
}

}  // namespace stickworks
