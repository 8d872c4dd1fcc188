/*
 * Brings loaded save records back into the ranges that the game and its configuration allow, so
 * that later code can use their numbers as indexes and counts. Bad values are clamped, replaced or
 * dropped, and entries are matched to what the configuration now holds. RepairSaveData runs one
 * step for each part of the record; progress comes first, since the planet rewards are sized by
 * the loop count. The basic record has its own, separate repair.
 */
#include "boot/save/SaveRepair.h"

#include <cmath>
#include <numeric>
#include <set>

#include "boot/save/DailyRenewal.h"

namespace stickworks {
namespace {

// The type is taken from value alone, and the limits are converted to it; otherwise a 64-bit value
// with a plain 0 as its limit would not compile. The minimum must not exceed the maximum.
template <class T>
void Limit(T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    value = std::clamp(value, min, max);
}

void LimitCounts(auto&... counts) {
    (Limit(counts, 0, SaveLimits::COUNT), ...);
}

// Cuts from the end, so the first entries stay. A shorter list is not filled up.
void LimitLength(auto& list, int max) {
    if (CountOf(list) > max) list.resize(max);
}

// Consecutive numbers from first on: first 1 and count 7 give 1 to 7.
std::vector<int> Numbers(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

void RepairProgress(SaveData& save) {
    Limit(save.tutorialState, TutorialState::AddHuman, TutorialState::Finish);
    Limit(save.loopData.loopCount, 0, SaveLimits::LOOPS);
    save.loopData.loopDiamond2 = std::max(save.loopData.loopDiamond2, 0);
    LimitCounts(save.tapHealCount, save.humanGeneratorPushTurorialCount);
    for (auto& [name, count] : save.rewardAdsCounter.elementList) LimitCounts(count);
}

void RepairHumans(SaveData& save, const ResourcesData& data) {
    const int lastLevel = CountOf(data.stickManTypes) - 1;
    // -1 stands for a level not yet set and must be replaced before the clamp, which would turn it
    // into 0.
    if (save.maxHumanLevelMergeable == -1) save.maxHumanLevelMergeable = ResourcesData::INIT_HUMAN_MAXLEVEL;
    Limit(save.maxHumanLevelMergeable, 0, lastLevel);
    Limit(save.minHumanLevel, 0, lastLevel);

    // Negative entries go before the list is cut, so that they take no place from real humans. An
    // index that is too high is kept and lowered to the last level.
    std::erase_if(save.existHumanInfos, [](const ExistHumanInfo& human) { return human.characterTypeIndex < 0; });
    LimitLength(save.existHumanInfos, SaveLimits::HUMANS);
    for (ExistHumanInfo& human : save.existHumanInfos) Limit(human.characterTypeIndex, 0, lastLevel);

    // A merge joins two humans, so one of level n is worth 2^n of level 0; at a highest level of 3
    // the limit is 8 times HUMANS. The 64-bit type gives the shift room, and the level must have
    // been clamped before, as a negative shift is undefined.
    Limit(save.loopHumanLevelCount, 0, std::int64_t{SaveLimits::HUMANS} << save.maxHumanLevelMergeable);
    LimitLength(save.loopBonusHumansLevels, SaveLimits::HUMANS);
    for (int& level : save.loopBonusHumansLevels) Limit(level, 0, lastLevel);
}

void RepairUpgrades(SaveData& save, const ResourcesData& data) {
    auto& levels = save.upgradeStatuses2;
    // A record without these levels takes them from upgradeStatuses, before the starting level of
    // 1 is offered for the upgrades in the configuration.
    if (levels.Count() == 0) {
        for (const auto& [name, status] : save.upgradeStatuses.elementList) levels.Add(name, status.level);
    }
    levels.Add(data.stageData.upgradeInfo_AddHuman.identifyName, 1);
    levels.Add(data.stageData.upgradeInfo_BatteryIncome.identifyName, 1);
    for (const GeneratorType* kind : data.implementedGenerators) {
        if (kind->upgradable) levels.Add(kind->upgradeData.info.identifyName, 1);
    }
    for (auto& [name, level] : levels.elementList) Limit(level, 1, SaveLimits::UPGRADE_LEVEL);
}

/// How many levels and segments a station has is known only to its system, which clamps these further.
void RepairStation(ILargeMachineSaveData* record) {
    // A cast of null gives null, so a station without a record passes through untouched. The fire
    // counters belong to the shared base class, hence a separate test before the one by kind.
    if (auto* station = dynamic_cast<ALargeMachineSaveData*>(record)) {
        for (auto& [name, count] : station->fireCounter.elementList) LimitCounts(count);
    }
    if (auto* rocket = dynamic_cast<SaveData_RocketStation*>(record)) {
        LimitCounts(rocket->unlockLevel, rocket->currentChargeAmount);
    } else if (auto* ship = dynamic_cast<SaveData_ShipStation*>(record)) {
        LimitCounts(ship->unlockLevel);
    } else if (auto* generator = dynamic_cast<SaveData_HumanGenerator*>(record)) {
        LimitCounts(generator->currentFillMeter, generator->fireCount);
    }
}

void RepairDailyData(SaveData& save, const ResourcesData& data) {
    Limit(save.serialLoginDays, 1, LOGIN_REWARD_DAYS);
    MatchEntries(save.isGetDailyReward, Numbers(1, LOGIN_REWARD_DAYS));

    // A day has one mission of a kind, and only the first of a kind is ever counted.
    std::vector<DailyMissionType> kinds;
    // Returning true drops the mission. Kinds A, B, A leave A and B, and a kind that the
    // configuration lacks goes too. The list of kinds is captured by reference, so copies of the
    // predicate share it.
    std::erase_if(save.missionSaveDatas, [&](const MissionSaveData& mission) {
        const auto& known = data.dailyMissionObject.missionDatas;
        if (std::ranges::count(known, mission.dailyMissionType, &DailyMissionData::dailyMissionType) == 0) return true;
        if (Contains(kinds, mission.dailyMissionType)) return true;
        kinds.push_back(mission.dailyMissionType);
        return false;
    });
    for (MissionSaveData& mission : save.missionSaveDatas) LimitCounts(mission.currentNumbers);
}

/// An offer runs for no less than nothing and is no more than the whole price off; one of each tag counts.
void RepairOffers(SaveData& save) {
    std::set<std::string> tags;
    // insert reports false in second when the tag was there already, so the first offer of a tag
    // stays and later ones go.
    std::erase_if(save.priceOffStatus.elementList, [&](const auto& offer) { return !tags.insert(offer.key).second; });
    for (auto& [tag, offer] : save.priceOffStatus.elementList) {
        Limit(offer.endTime, 0, SaveLimits::COUNT);
        // A NaN would come through clamp unchanged, so it is caught first and becomes 0. A rate of
        // 1.7 becomes 1.
        offer.priceOffRate = std::isfinite(offer.priceOffRate) ? std::clamp(offer.priceOffRate, 0.0f, 1.0f) : 0;
    }
}

void RepairSkins(SaveData& save, const ResourcesData& data) {
    std::vector<std::string> names;
    for (const SkinData* skin : data.skinDatas) names.push_back(skin->skinName);
    // The ad counter of a skin is kept under the skin's name, so it goes when the skin does.
    for (const std::string& stale : MatchEntries(save.skinUnlockInfos, names)) save.rewardAdsCounter.RemoveKey(stale);

    MatchEntries(save.wearingSkins, Numbers(0, CountOf(data.wearingPoints)));
    for (auto& [point, worn] : save.wearingSkins.elementList) {
        // A worn skin that the configuration no longer has is taken off, but its wearing point
        // keeps its entry.
        if (!Contains(names, worn)) worn.clear();
    }
}

void RepairPlanetRewards(SaveData& save, const ResourcesData& data, int planetsAhead) {
    std::vector<int> loopIndexes;
    for (const auto& reward : data.loopRewardData.loopRewardInfos) loopIndexes.push_back(reward.getLoopIndex);
    MatchEntries(save.planetRewardSkinConditions, loopIndexes);

    auto& taken = save.planetRewardConditions;
    // Grows the list but does not shorten it. With a loop count of 4 and 3 planets ahead, 4 + 3 +
    // 1 = 8 entries make index 7 valid. The loop count must have been limited by RepairProgress.
    taken.resize(std::max(CountOf(taken), save.loopData.loopCount + planetsAhead + 1));
}

}  // namespace

void RepairBasicSaveData(BasicSaveData& save, const ResourcesData& data) {
    // As it is when the file was lost and the other record was not.
    if (save.money < 0) save.money = data.stageData.initMoney;
    // Comes after the starting money is set, so that the lifetime total is no lower than what the
    // player holds: with 100 to start and a total of 0, both become 100.
    save.lifeTimeMoney = std::max(save.lifeTimeMoney, save.money);
    save.screw = std::max(save.screw, 0);
    LimitCounts(save.playTime);
}

void RepairSaveData(SaveData& save, const ResourcesData& data, int planetsAhead) {
    RepairProgress(save);
    RepairHumans(save, data);
    RepairUpgrades(save, data);
    for (auto& [name, station] : save.largeMachineSaveData.elementList) RepairStation(station.data.get());
    RepairDailyData(save, data);
    RepairOffers(save);
    RepairSkins(save, data);
    RepairPlanetRewards(save, data, planetsAhead);
}

}  // namespace stickworks
