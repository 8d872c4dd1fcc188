#include "game/save/SaveDataFormatter.h"

#include <nlohmann/json.hpp>

namespace stickworks {
namespace {

// Each Fields hands a record's members, by name and in the stored order, to the writer or to the reader.

template <class Record, class Type>
concept Is = std::same_as<std::remove_const_t<Record>, Type>;

#define FIELD(name) visit(#name, record.name)

void Fields(Is<SaveData> auto& record, auto&& visit) {
    FIELD(planetRewardConditions);
    FIELD(planetRewardSkinConditions);
    FIELD(saveDataVersion);
    FIELD(upgradeStatuses);
    FIELD(upgradeStatuses2);
    FIELD(machineUnlockStatuses);
    FIELD(rewardAdsCounter);
    FIELD(existHumanInfos);
    FIELD(largeMachineSaveData);
    FIELD(areaLevels);
    FIELD(currencyUnlockInfo);
    FIELD(isLoopActive);
    FIELD(loopData);
    FIELD(minHumanLevel);
    FIELD(maxHumanLevelMergeable);
    FIELD(settingInfo);
    FIELD(loopHumanLevelCount);
    FIELD(loopBonusHumansLevels);
    FIELD(skinUnlockInfos);
    FIELD(wearingSkins);
    FIELD(todaysData);
    FIELD(canPlayDailySpin);
    FIELD(missionSaveDatas);
    FIELD(removeAds);
    FIELD(hyperBoostInfo);
    FIELD(priceOffStatus);
    FIELD(humanGeneratorPushTurorialCount);
    FIELD(tutorialState);
    FIELD(tapHealCount);
    FIELD(isGetCompleteMissionReward);
    FIELD(isMissionActivate);
    FIELD(serialLoginDays);
    FIELD(isGetDailyReward);
    FIELD(isTopped);
    FIELD(machineUpgradable);
    FIELD(loopScrew);
}

void Fields(Is<ExistHumanInfo> auto& record, auto&& visit) {
    FIELD(characterTypeIndex);
    FIELD(workingTargetMachineName);
}

void Fields(Is<SettingInfo> auto& record, auto&& visit) {
    FIELD(isActiveAudio);
    FIELD(isActiveVibration);
}

void Fields(Is<CurrencyUnlockInfo> auto& record, auto&& visit) {
    FIELD(isUnlock_Screw);
    FIELD(isUnlock_LoopDiamond);
}

void Fields(Is<LoopData> auto& record, auto&& visit) {
    FIELD(loopCount);
    FIELD(loopDiamond2);
    FIELD(hasShopUIOpened);
}

void Fields(Is<MissionSaveData> auto& record, auto&& visit) {
    FIELD(dailyMissionType);
    FIELD(currentNumbers);
    FIELD(isGetReward);
}

void Fields(Is<HyperBoostInfo> auto& record, auto&& visit) {
    FIELD(isHyperBoost);
    FIELD(hyperBoostTimeAmount);
    FIELD(hyperBoostStartTime);
}

void Fields(Is<PriceOffData> auto& record, auto&& visit) {
    FIELD(appearDateTimeBinary);
    FIELD(priceOffRate);
    FIELD(endTime);
}

void Fields(Is<UpgradeStatus> auto& record, auto&& visit) {
    FIELD(level);
    FIELD(require);
    FIELD(identifyName);
}

void Fields(Is<LargeMachineSaveData> auto& record, auto&& visit) {
    FIELD(data);
}

void Fields(Is<SaveData_RocketStation> auto& record, auto&& visit) {
    FIELD(fireCounter);
    FIELD(unlockLevel);
    FIELD(currentChargeAmount);
}

void Fields(Is<SaveData_ShipStation> auto& record, auto&& visit) {
    FIELD(fireCounter);
    FIELD(unlockLevel);
}

void Fields(Is<SaveData_HumanGenerator> auto& record, auto&& visit) {
    FIELD(fireCounter);
    FIELD(currentFillMeter);
    FIELD(currentChargeAmount);
    FIELD(fireCount);
}

template <class Dictionary>
requires requires(Dictionary dictionary) {
    dictionary.elementList;
}
void Fields(Dictionary& record, auto&& visit) {
    FIELD(elementList);
}

template <class Element>
requires requires(Element element) {
    element.key;
}
void Fields(Element& record, auto&& visit) {
    FIELD(key);
    FIELD(value);
}

#undef FIELD

using StationRecord = std::shared_ptr<ILargeMachineSaveData>;
constexpr const char* CLASS_MEMBER = "class";

void ForEachStationClass(auto&& visit) {
    visit("SaveData_RocketStation", SaveData_RocketStation());
    visit("SaveData_ShipStation", SaveData_ShipStation());
    visit("SaveData_HumanGenerator", SaveData_HumanGenerator());
}

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
nlohmann::ordered_json Write(const T& value) {
    nlohmann::ordered_json json;
    if constexpr (Plain<T>) {
        json = value;
    } else if constexpr (List<T>) {
        json = nlohmann::ordered_json::array();
        for (const auto& item : value) json.push_back(Write(item));
    } else if constexpr (std::same_as<T, StationRecord>) {
        ForEachStationClass([&]<class Record>(const char* name, const Record&) {
            if (const auto* record = dynamic_cast<const Record*>(value.get())) {
                json[CLASS_MEMBER] = name;
                json.update(Write(*record));
            }
        });
    } else {
        // An ordered object that grows copies all that it holds, so it is given its room first.
        std::size_t count = 0;
        Fields(value, [&](const char*, const auto&) { ++count; });
        nlohmann::ordered_json::object_t members;
        members.reserve(count);
        Fields(value, [&](const char* name, const auto& field) { members.emplace_back(name, Write(field)); });
        json = std::move(members);
    }
    return json;
}

template <class T>
bool CanHold(const nlohmann::json& json) {
    if constexpr (std::same_as<T, bool>) {
        return json.is_boolean();
    } else if constexpr (std::is_enum_v<T>) {
        return CanHold<int>(json);
    } else if constexpr (std::is_integral_v<T>) {
        return json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
    } else if constexpr (std::same_as<T, std::string>) {
        return json.is_string();
    } else {
        return List<T> ? json.is_array() : json.is_object();
    }
}

template <class T>
void Read(const nlohmann::json& json, const char* name, T& value) {
    if (!CanHold<T>(json)) throw std::runtime_error(fmt::format("\"{}\" cannot hold the saved value.", name));
    if constexpr (Plain<T>) {
        value = json.get<T>();
    } else if constexpr (List<T>) {
        for (const nlohmann::json& stored : json) {
            typename T::value_type item{};
            Read(stored, name, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (std::same_as<T, StationRecord>) {
        ForEachStationClass([&]<class Record>(const char* className, Record record) {
            if (json.at(CLASS_MEMBER) != className) return;
            Read(json, className, record);
            value = std::make_shared<Record>(std::move(record));
        });
        if (!value) throw std::runtime_error("A station's record is of no known class.");
    } else {
        Fields(value, [&](const char* fieldName, auto& field) {
            const auto member = json.find(fieldName);
            if (member != json.end() && !member->is_null()) Read(*member, fieldName, field);
        });
    }
}

}  // namespace

std::string SaveDataFormatter::Serialize(const SaveData& record) {
    return Write(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveData SaveDataFormatter::Deserialize(std::string_view text) {
    SaveData record;
    Read(nlohmann::json::parse(text), "SaveData", record);
    return record;
}

}  // namespace stickworks
