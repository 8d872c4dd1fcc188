#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/save/SaveDataFormatter.h"

namespace stickworks {
namespace {

/// Every member, in the stored order, and none at its default.
constexpr const char* FULL_RECORD = R"({
    "planetRewardConditions": [false, true],
    "planetRewardSkinConditions": {"elementList": [{"key": 2, "value": true}]},
    "saveDataVersion": 0,
    "upgradeStatuses": {"elementList": [{"key": "A", "value": {"level": 3, "require": 90, "identifyName": "A"}}]},
    "upgradeStatuses2": {"elementList": [{"key": "B", "value": 4}, {"key": "A", "value": 3}]},
    "machineUnlockStatuses": {"elementList": [{"key": "Pump", "value": true}]},
    "rewardAdsCounter": {"elementList": [{"key": "Pump", "value": 2}]},
    "existHumanInfos": [{"characterTypeIndex": 5, "workingTargetMachineName": "Bicycle"}],
    "largeMachineSaveData": {"elementList": [
        {"key": "Rocket", "value": {"data": {"class": "SaveData_RocketStation",
            "fireCounter": {"elementList": [{"key": "Rocket", "value": 1}]},
            "unlockLevel": 2, "currentChargeAmount": 3}}},
        {"key": "Ship", "value": {"data": {"class": "SaveData_ShipStation",
            "fireCounter": {"elementList": []}, "unlockLevel": 1}}},
        {"key": "Tank", "value": {"data": {"class": "SaveData_HumanGenerator",
            "fireCounter": {"elementList": []}, "currentFillMeter": 4, "currentChargeAmount": 1, "fireCount": 9}}}]},
    "areaLevels": {"elementList": [{"key": "Ship", "value": -1}]},
    "currencyUnlockInfo": {"isUnlock_Screw": true, "isUnlock_LoopDiamond": true},
    "isLoopActive": true,
    "loopData": {"loopCount": 2, "loopDiamond2": 30, "hasShopUIOpened": true},
    "minHumanLevel": 1,
    "maxHumanLevelMergeable": 8,
    "settingInfo": {"isActiveAudio": false, "isActiveVibration": false},
    "loopHumanLevelCount": 5000000000,
    "loopBonusHumansLevels": [9, 10],
    "skinUnlockInfos": {"elementList": [{"key": "Cap", "value": true}]},
    "wearingSkins": {"elementList": [{"key": 1, "value": "Cap"}]},
    "todaysData": "2024/3/7",
    "canPlayDailySpin": false,
    "missionSaveDatas": [{"dailyMissionType": 8, "currentNumbers": 4, "isGetReward": true}],
    "removeAds": true,
    "hyperBoostInfo": {"isHyperBoost": true, "hyperBoostTimeAmount": 1.5, "hyperBoostStartTime": 1741338000001},
    "priceOffStatus": {"elementList": [
        {"key": "removeads", "value": {"appearDateTimeBinary": 1741338000002, "priceOffRate": 0.25, "endTime": 60}}]},
    "humanGeneratorPushTurorialCount": 2,
    "tutorialState": 5,
    "tapHealCount": 3,
    "isGetCompleteMissionReward": true,
    "isMissionActivate": true,
    "serialLoginDays": 6,
    "isGetDailyReward": {"elementList": [{"key": 1, "value": true}]},
    "isTopped": true,
    "machineUpgradable": true,
    "loopScrew": 85
})";

TEST(SaveDataFormatter, WritesBackEveryMemberThatItRead) {
    const SaveData record = SaveDataFormatter::Deserialize(FULL_RECORD);

    EXPECT_EQ(SaveDataFormatter::Serialize(record), nlohmann::ordered_json::parse(FULL_RECORD).dump());
    EXPECT_EQ(record.tutorialState, TutorialState::Finish);
    const ILargeMachineSaveData& tank = *record.largeMachineSaveData.GetElement("Tank")->value.data;
    EXPECT_EQ(dynamic_cast<const SaveData_HumanGenerator&>(tank).fireCount, 9);
}

TEST(SaveDataFormatter, KeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    const SaveData record = SaveDataFormatter::Deserialize(R"({"newer": [1, {}], "areaLevels": null,
        "settingInfo": {"isActiveAudio": false}, "existHumanInfos": [{"workingTargetMachineName": null}]})");

    SaveData expected;
    expected.settingInfo.isActiveAudio = false;
    expected.existHumanInfos.emplace_back();
    EXPECT_EQ(SaveDataFormatter::Serialize(record), SaveDataFormatter::Serialize(expected));
}

TEST(SaveDataFormatter, RefusesWhatAFieldCannotHold) {
    const std::string cases[] = {
        "",
        "[]",
        R"({"removeAds": tr)",
        R"({"removeAds": 1})",
        R"({"minHumanLevel": "3"})",
        R"({"minHumanLevel": 1.5})",
        R"({"tutorialState": 4294967301})",
        R"({"tapHealCount": -2147483649})",
        R"({"loopHumanLevelCount": 18446744073709551615})",
        R"({"hyperBoostInfo": {"hyperBoostTimeAmount": 1e300}})",
        R"({"existHumanInfos": {}})",
        R"({"existHumanInfos": [3]})",
        R"({"largeMachineSaveData": {"elementList": [{"value": {"data": {"class": "Other"}}}]}})",
        R"({"loopData": )" + std::string(20000, '[') + std::string(20000, ']') + R"(, "isTopped": true})",
    };
    for (const std::string& text : cases) EXPECT_ANY_THROW(SaveDataFormatter::Deserialize(text)) << text.substr(0, 80);
}

}  // namespace
}  // namespace stickworks
