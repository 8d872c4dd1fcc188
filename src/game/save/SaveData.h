#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/data/DailyData.h"
#include "game/save/BasicSaveData.h"
#include "game/save/LargeMachineSaveData.h"
#include "game/state/Enumerations.h"
#include "game/state/UpgradeStatus.h"

namespace stickworks {

struct ExistHumanInfo {
    /// His level; -1 when it is unknown.
    int characterTypeIndex = -1;
    /// The generator that he sits on; empty on the merge area.
    std::string workingTargetMachineName;

    bool operator==(const ExistHumanInfo&) const = default;
};

struct SettingInfo {
    bool isActiveAudio = true;
    bool isActiveVibration = true;
};

/// Which counters the HUD shows.
struct CurrencyUnlockInfo {
    bool isUnlock_Screw = false;
    bool isUnlock_LoopDiamond = false;
};

struct LoopData {
    int loopCount = 0;
    int loopDiamond2 = 0;
    bool hasShopUIOpened = false;
};

struct MissionSaveData {
    DailyMissionType dailyMissionType = DailyMissionType::GetHuman;
    int currentNumbers = 0;
    bool isGetReward = false;
    /// The money that a reward of money pays on this day, fixed when the mission is first shown; 0 until then, and in
    /// a record written before the figure was kept.
    int rewardNumbers = 0;
};

/// A boost from a bundle. It runs by the clock, also while the game is closed.
struct HyperBoostInfo {
    bool isHyperBoost = false;
    /// In seconds.
    float hyperBoostTimeAmount = 0;
    DateStamp hyperBoostStartTime = 0;
};

/// A time-limited offer.
struct PriceOffData {
    DateStamp appearDateTimeBinary = 0;
    float priceOffRate = 0;
    /// Its length in seconds.
    int endTime = 0;
};

/// The large save record, for everything that changes rarely. It is stored as JSON with these names, in this order.
struct SaveData {
    static constexpr int SAVEDATA_VERSION = 0;

    /// By planet index: its diamonds have been taken.
    std::vector<bool> planetRewardConditions;
    /// By planet index + 1: its second reward has been taken.
    SeriarizableDictionary<int, bool> planetRewardSkinConditions;
    /// -1 marks a new game.
    int saveDataVersion = -1;
    /// The older form of the upgrade levels, only read.
    SeriarizableDictionary<std::string, UpgradeStatus> upgradeStatuses;
    /// Levels by the upgrade's name.
    SeriarizableDictionary<std::string, int> upgradeStatuses2;
    /// By generator: it is still locked.
    SeriarizableDictionary<std::string, bool> machineUnlockStatuses;
    /// By generator or skin: the ads that are still to be watched.
    SeriarizableDictionary<std::string, int> rewardAdsCounter;
    std::vector<ExistHumanInfo> existHumanInfos;
    SeriarizableDictionary<std::string, LargeMachineSaveData> largeMachineSaveData;
    /// -1 while an area is locked.
    SeriarizableDictionary<std::string, int> areaLevels;
    CurrencyUnlockInfo currencyUnlockInfo;
    /// The UFO has been activated, and the record is yet to be reset for the next planet.
    bool isLoopActive = false;
    LoopData loopData;
    int minHumanLevel = 0;
    /// -1 until the first load sets it.
    int maxHumanLevelMergeable = -1;
    SettingInfo settingInfo;
    /// The humans on their way to the next planet: their worth, and the levels of those above the limit.
    std::int64_t loopHumanLevelCount = 0;
    std::vector<int> loopBonusHumansLevels;
    SeriarizableDictionary<std::string, bool> skinUnlockInfos;
    /// By the index of the wearing point; empty for none.
    SeriarizableDictionary<int, std::string> wearingSkins;
    /// The day of the last daily renewal, as 2024/3/7.
    std::string todaysData;
    bool canPlayDailySpin = true;
    std::vector<MissionSaveData> missionSaveDatas;
    bool removeAds = false;
    HyperBoostInfo hyperBoostInfo;
    SeriarizableDictionary<std::string, PriceOffData> priceOffStatus;
    int humanGeneratorPushTurorialCount = 0;
    TutorialState tutorialState = TutorialState::AddHuman;
    /// How often the player has followed the hint to tap tired humans.
    int tapHealCount = 0;
    bool isGetCompleteMissionReward = false;
    bool isMissionActivate = false;
    /// The day of the log-in streak, 1 to 7.
    int serialLoginDays = 1;
    SeriarizableDictionary<int, bool> isGetDailyReward;
    /// The player has been first in the ranking.
    bool isTopped = false;
    bool machineUpgradable = false;
    /// The screws that the next planet starts with, written with the activation of the loop and paid at its reset,
    /// so that a process that ends in between is charged once. -1 when no loop is on its way.
    int loopScrew = -1;
    /// The small record as it stood when this one was last written, and the digest of the small record's file then.
    /// The small one is written after this one, so the copy stands in for a small record that is lost, or that is
    /// still the one from before: the two are then put back in step.
    std::optional<BasicSaveData> basicSaveCopy;
    std::optional<std::uint64_t> basicSaveBefore;
};

}  // namespace stickworks
