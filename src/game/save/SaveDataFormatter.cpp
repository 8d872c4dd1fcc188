/*
 * Turns the large save record into compact JSON text and back, and lets damage to one member cost
 * as little of the record as possible. The Fields overloads list what is stored, and both Write
 * and ReadMembers go through them. Write and Read pick a branch by type at compile time and call
 * themselves for what a value holds, down to numbers and strings. Read asks CanHold first; a
 * refusal goes up to the nearest list or named member, which notes the path and carries on.
 */
#include "game/save/SaveDataFormatter.h"

#include <nlohmann/json.hpp>

namespace stickworks {
namespace {

// Each Fields hands a record's members, by name and in the stored order, to the writer or to the reader.

template <class Record, class Type>
concept Is = std::same_as<std::remove_const_t<Record>, Type>;

// The member's own name becomes the stored one, so after a rename in the struct, existing records
// read as if the member were missing.
#define FIELD(name) visit(#name, record.name)

// A member of the struct that is not listed here is neither written nor read, and has its default
// after a load. The record is const when Write calls and mutable when ReadMembers does; Is accepts
// both.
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
    FIELD(basicSaveCopy);
    FIELD(basicSaveBefore);
}

void Fields(Is<BasicSaveData> auto& record, auto&& visit) {
    FIELD(money);
    FIELD(playTime);
    FIELD(offlineStartTime);
    FIELD(screw);
    FIELD(lifeTimeMoney);
    FIELD(rankingDatas);
}

void Fields(Is<RankingData> auto& record, auto&& visit) {
    FIELD(name);
    FIELD(money);
    FIELD(isPlayer);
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
    FIELD(rewardNumbers);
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

// Matches a dictionary by its shape, whatever its key and value types. One that maps "a" to 1 is
// stored as {"elementList":[{"key":"a","value":1}]}.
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

// These names stand in the stored records, so changing one makes existing stations of that class
// unreadable. A station class that is not listed here is written as null, and its station is then
// dropped on loading.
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
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
nlohmann::ordered_json Write(const T& value) {
    nlohmann::ordered_json json;
    if constexpr (Plain<T>) {
        // Enums become their number: TutorialState::Merge is stored as 3, so moving an enumerator
        // changes what existing records mean. A float member that is not finite is dumped as null
        // and comes back as its default.
        json = value;
    } else if constexpr (Optional<T>) {
        if (value) json = Write(*value);
    } else if constexpr (List<T>) {
        // Set before the loop so that an empty list is stored as []. Left null, it would be
        // reported in nullLists on the next load.
        json = nlohmann::ordered_json::array();
        for (const auto& item : value) json.push_back(Write(item));
    } else if constexpr (std::same_as<T, StationRecord>) {
        // The object's real type picks the class. A null pointer matches none, and the JSON stays
        // null.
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
        Fields(value, [&]<class Field>(const char* name, const Field& field) {
            // One that is empty is left out, as the records from before it were.
            if constexpr (Optional<Field>) {
                if (!field) return;
            }
            members.emplace_back(name, Write(field));
        });
        json = std::move(members);
    }
    return json;
}

// Judges only the outer value: an object passes whatever its members are, and these are judged
// when their own turn comes. bool is tested first because it is an integral type too, and
// std::in_range does not take it.
template <class T>
bool CanHold(const nlohmann::json& json) {
    if constexpr (std::same_as<T, bool>) {
        return json.is_boolean();
    } else if constexpr (std::is_enum_v<T>) {
        return CanHold<int>(json);
    } else if constexpr (std::is_integral_v<T>) {
        // The parser keeps numbers without a minus sign as unsigned, so each kind is checked at
        // full width before it is narrowed. For an int, 3000000000 and 2.0 are both refused, not
        // wrapped or cut.
        return json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers pass too. The limit is that of the field's type: 1e39 fits a double but is
        // refused for a float.
        return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
    } else if constexpr (std::same_as<T, std::string>) {
        return json.is_string();
    } else if constexpr (Optional<T>) {
        return CanHold<typename T::value_type>(json);
    } else {
        return List<T> ? json.is_array() : json.is_object();
    }
}

template <class T>
concept Keyed = requires(T element) {
    element.key;
};

/// What a member that is missing is, and may stand for more in the backup.
template <class T>
concept Listing = List<T> || requires(T dictionary) {
    dictionary.elementList;
};

// Each Read leaves the value as it was, and answers false, when the stored value cannot be read into it; the members
// and items of what can be read are read as far as they go.

template <class T>
bool Read(const nlohmann::json& json, const std::string& path, SaveDataFormatter::Damage& damage, T& value);

template <class T>
bool ReadMembers(const nlohmann::json& json, const std::string& path, SaveDataFormatter::Damage& damage, T& value) {
    Fields(value, [&]<class Field>(const char* name, Field& field) {
        const auto member = json.find(name);
        if (member == json.end()) return;
        const std::string memberPath = path + "/" + name;
        if (member->is_null()) {
            if constexpr (Listing<Field>) damage.nullLists.push_back(memberPath);
        } else if (!Read(*member, memberPath, damage, field)) {
            damage.unreadable.push_back(memberPath);
        }
    });
    // True even if members failed: each failure is already noted by its path, and one bad member
    // does not cost the record that holds it.
    return true;
}

template <class T>
bool Read(const nlohmann::json& json, const std::string& path, SaveDataFormatter::Damage& damage, T& value) {
    if (!CanHold<T>(json)) return false;
    if constexpr (Plain<T>) {
        value = json.get<T>();
    } else if constexpr (Optional<T>) {
        typename T::value_type inner{};
        if (!Read(json, path, damage, inner)) return false;
        value = std::move(inner);
    } else if constexpr (List<T>) {
        // An item that cannot be read is left out, as if it had never been written.
        T items;
        items.reserve(json.size());
        for (std::size_t index = 0; index < json.size(); ++index) {
            typename T::value_type item{};
            // Paths count by the stored position. If item 1 of three is left out, item 2 moves to
            // place 1 in the result but is still reported as 2.
            const std::string itemPath = fmt::format("{}/{}", path, index);
            if (Read(json[index], itemPath, damage, item)) {
                items.push_back(std::move(item));
            } else {
                damage.unreadable.push_back(itemPath);
            }
        }
        value = std::move(items);
    } else if constexpr (std::same_as<T, StationRecord>) {
        const auto className = json.find(CLASS_MEMBER);
        if (className == json.end() || !className->is_string()) return false;
        ForEachStationClass([&]<class Record>(const char* name, Record record) {
            if (*className != name) return;
            // A bad number costs only itself here: the station is kept with that default, and the
            // noted path ends in /value/data/unlockLevel, for example.
            ReadMembers(json, path, damage, record);
            value = std::make_shared<Record>(std::move(record));
        });
        // Still null for a class name that ForEachStationClass does not list, since the pointer
        // comes in empty from a fresh element.
        return value != nullptr;
    } else if constexpr (std::same_as<T, LargeMachineSaveData>) {
        // A station without its record is no station: it is made afresh.
        const auto data = json.find("data");
        return data != json.end() && Read(*data, path + "/data", damage, value.data);
    } else if constexpr (Keyed<T>) {
        // A dictionary's element is whole, or left out.
        T element;
        // The names are spelled out a second time here and must match those in the Fields of an
        // element.
        const auto key = json.find("key");
        const auto stored = json.find("value");
        if (key == json.end() || stored == json.end()) return false;
        // A failed key or value adds no path of its own. The list that holds the element notes it
        // as a whole, as in /areaLevels/elementList/3.
        if (!Read(*key, path + "/key", damage, element.key)) return false;
        if (!Read(*stored, path + "/value", damage, element.value)) return false;
        value = std::move(element);
    } else {
        return ReadMembers(json, path, damage, value);
    }
    return true;
}

}  // namespace

std::string SaveDataFormatter::Serialize(const SaveData& record) {
    // Everything goes on one line, with non-ASCII text kept as UTF-8. Bytes that are not valid
    // UTF-8 become replacement characters; with the default handler dump would throw, and there
    // would be no text to save.
    return Write(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveData SaveDataFormatter::Deserialize(std::string_view text, Damage* damage) {
    // Members are looked up by name later, so their order in the text does not matter.
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("The record is no JSON object.");
    SaveData record;
    Damage found;
    ReadMembers(json, "", found, record);
    if (damage) *damage = std::move(found);
    return record;
}

}  // namespace stickworks
