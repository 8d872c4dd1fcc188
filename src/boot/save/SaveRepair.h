#pragma once

#include "framework/util/Lists.h"
#include "game/data/ResourcesData.h"
#include "game/save/BasicSaveData.h"
#include "game/save/SaveData.h"
#include "game/state/HumanWorth.h"

// A record may be older than the configuration, or hold any number at all. These bring it within what the game can
// run, before anything is read from it.
namespace stickworks {

/// More than play ever reaches, and few enough to load: each costs time at every start.
struct SaveLimits {
    static constexpr int HUMANS = MOST_HUMANS;
    static constexpr int LOOPS = 2000;
    static constexpr int UPGRADE_LEVEL = 100'000;
    /// Of whatever goes up by one at a time.
    static constexpr int COUNT = 1'000'000'000;
};

void RepairBasicSaveData(BasicSaveData& save, const ResourcesData& data);
/// Clamps levels, indexes and counts, adds the entries that the configuration expects and removes those that it no
/// longer knows. The map shows `planetsAhead` beyond the present one.
void RepairSaveData(SaveData& save, const ResourcesData& data, int planetsAhead);

/// Removes the entries whose keys are not listed, and answers those keys.
template <class Key, class Value>
std::vector<Key> RemoveStaleEntries(SeriarizableDictionary<Key, Value>& saved, const std::vector<Key>& keys) {
    std::vector<Key> stale;
    std::erase_if(saved.elementList, [&](const auto& element) {
        if (Contains(keys, element.key)) return false;
        stale.push_back(element.key);
        return true;
    });
    return stale;
}

/// The same, and adds an entry for each listed key that has none.
template <class Key, class Value>
std::vector<Key> MatchEntries(SeriarizableDictionary<Key, Value>& saved, const std::vector<Key>& keys,
                              const Value& absent = {}) {
    for (const Key& key : keys) saved.Add(key, absent);
    return RemoveStaleEntries(saved, keys);
}

}  // namespace stickworks
