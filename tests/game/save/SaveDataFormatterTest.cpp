/*
 * Holds the JSON form of the main save record to its promises: what is read is written back in the
 * same order, and one bad member costs only itself. Most tests compare two records by serializing
 * both, which covers the members without comparing them singly. A Damage passed to Deserialize
 * collects the paths of what could not be read and of lists stored as null. Text that is no JSON
 * object at all throws instead.
 */
#include <functional>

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
    "missionSaveDatas": [{"dailyMissionType": 8, "currentNumbers": 4, "isGetReward": true, "rewardNumbers": 420000}],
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

    // The ordered parser keeps the members as they stand in the text and dump() drops the white
    // space, so a member written in another place fails as surely as a wrong value.
    EXPECT_EQ(SaveDataFormatter::Serialize(record), nlohmann::ordered_json::parse(FULL_RECORD).dump());
    EXPECT_EQ(record.tutorialState, TutorialState::Finish);
    const ILargeMachineSaveData& tank = *record.largeMachineSaveData.GetElement("Tank")->value.data;
    // The station is held through its base, and its "class" entry decides what is built. A cast to
    // a reference throws if that was another type.
    EXPECT_EQ(dynamic_cast<const SaveData_HumanGenerator&>(tank).fireCount, 9);
}

TEST(SaveDataFormatter, KeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    // Null, an absent member and an unknown one are all accepted. The settings show that a default
    // also survives inside an object that is only partly given: just the audio switch changes.
    const SaveData record = SaveDataFormatter::Deserialize(R"({"newer": [1, {}], "areaLevels": null,
        "settingInfo": {"isActiveAudio": false}, "existHumanInfos": [{"workingTargetMachineName": null}],
        "missionSaveDatas": [{"dailyMissionType": 9, "currentNumbers": 2}]})");

    // Built from a fresh record, so the test follows the defaults when they change and names only
    // what the text sets.
    SaveData expected;
    expected.settingInfo.isActiveAudio = false;
    expected.existHumanInfos.emplace_back();
    expected.missionSaveDatas = {{.dailyMissionType = DailyMissionType::Tap, .currentNumbers = 2}};
    EXPECT_EQ(SaveDataFormatter::Serialize(record), SaveDataFormatter::Serialize(expected));
}

TEST(SaveDataFormatter, RefusesTextThatIsNoRecord) {
    // An array and a number are valid JSON, yet neither is a record, and the last text breaks off
    // inside a value. There is nothing to salvage in these, unlike in the cases of the next test.
    for (const char* text : {"", "[]", "5", R"({"removeAds": tr)"}) {
        EXPECT_ANY_THROW(SaveDataFormatter::Deserialize(text)) << text;
    }
}

TEST(SaveDataFormatter, AMemberThatCannotBeReadKeepsItsDefaultAndIsNamed) {
    using Paths = std::vector<std::string>;
    const struct {
        // The large numbers sit just outside their types or would turn into something plausible if
        // cut. 4294967301 is 2^32 + 5, whose lower 32 bits are 5, the stored form of Finish;
        // -2147483649 is one below the least int; 18446744073709551615 would read as -1 in 64
        // signed bits. 2.0 is refused for an int although nothing would be lost.
        std::string text;
        // Paths from the root, with positions counted in the stored list. An element that is
        // dropped still counts, so in the list of stations the third is number 2 although it is
        // the only one kept.
        Paths unreadable;
        // Makes the expected changes on a record of defaults; left empty where the text changes
        // nothing.
        std::function<void(SaveData&)> expected;
    } cases[] = {
        {R"({"removeAds": 1, "isTopped": true})", {"/removeAds"}, [](SaveData& save) { save.isTopped = true; }},
        {R"({"minHumanLevel": "3"})", {"/minHumanLevel"}, {}},
        {R"({"minHumanLevel": 2.0})", {"/minHumanLevel"}, {}},
        {R"({"tutorialState": 4294967301})", {"/tutorialState"}, {}},
        {R"({"tapHealCount": -2147483649})", {"/tapHealCount"}, {}},
        {R"({"loopHumanLevelCount": 18446744073709551615})", {"/loopHumanLevelCount"}, {}},
        {R"({"hyperBoostInfo": {"isHyperBoost": true, "hyperBoostTimeAmount": 1e300}})",
         {"/hyperBoostInfo/hyperBoostTimeAmount"},
         [](SaveData& save) { save.hyperBoostInfo.isHyperBoost = true; }},
        {R"({"existHumanInfos": {}})", {"/existHumanInfos"}, {}},
        {R"({"existHumanInfos": [3, {"characterTypeIndex": 2}]})",
         {"/existHumanInfos/0"},
         [](SaveData& save) { save.existHumanInfos = {{2}}; }},
        {R"({"upgradeStatuses2": {"elementList": [{"key": "A", "value": "3"}, {"value": 1}, {"key": "B", "value": 2}]}})",
         {"/upgradeStatuses2/elementList/0", "/upgradeStatuses2/elementList/1"},
         [](SaveData& save) { save.upgradeStatuses2.Add("B", 2); }},
        // A station whose record cannot be read is left out, and its system makes it afresh.
        {R"({"largeMachineSaveData": {"elementList": [{"key": "x", "value": {"data": {"class": "Other"}}},
            {"key": "y", "value": {"data": {"unlockLevel": 2}}},
            {"key": "z", "value": {"data": {"class": "SaveData_ShipStation", "unlockLevel": "2"}}}]}})",
         {"/largeMachineSaveData/elementList/0", "/largeMachineSaveData/elementList/1",
          "/largeMachineSaveData/elementList/2/value/data/unlockLevel"},
         [](SaveData& save) { save.largeMachineSaveData.Add("z", {std::make_shared<SaveData_ShipStation>()}); }},
        {R"({"loopData": )" + std::string(20000, '[') + std::string(20000, ']') + R"(, "isTopped": true})",
         {"/loopData"},
         [](SaveData& save) { save.isTopped = true; }},
    };
    // Damage goes as deep as it can be confined: a bad number inside a station costs only that
    // number, while an unknown class costs the whole station. The 20000 nested brackets must
    // neither exhaust the stack nor keep the member after them from being read.
    for (const auto& [text, unreadable, expected] : cases) {
        // New for each case, so that the paths of one do not add to those of the next.
        SaveDataFormatter::Damage damage;
        const SaveData record = SaveDataFormatter::Deserialize(text, &damage);
        SaveData wanted;
        // Calling an empty std::function would throw.
        if (expected) expected(wanted);
        // The text is cut for the message because the nested case is over 40000 characters long.
        EXPECT_EQ(SaveDataFormatter::Serialize(record), SaveDataFormatter::Serialize(wanted)) << text.substr(0, 80);
        // Compared as lists, so the order of the paths counts as well.
        EXPECT_EQ(damage.unreadable, unreadable) << text.substr(0, 80);
    }
}

TEST(SaveDataFormatter, NamesTheListsStoredAsNull) {
    SaveDataFormatter::Damage damage;
    SaveDataFormatter::Deserialize(
        R"({"existHumanInfos": null, "upgradeStatuses2": {"elementList": null}, "areaLevels": null, "todaysData": null})",
        &damage);
    // The order is that in which the record stores its members, not that of the text, where
    // existHumanInfos comes first. A list is named whether the null stands for its elements or for
    // the whole of it. The date is null too but no list, so it is reported nowhere.
    EXPECT_EQ(damage.nullLists,
              (std::vector<std::string>{"/upgradeStatuses2/elementList", "/existHumanInfos", "/areaLevels"}));
    EXPECT_TRUE(damage.unreadable.empty());
}

}  // namespace
}  // namespace stickworks
