#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/save/SaveData.h"

namespace stickworks {

/// The large record as JSON text: one object with a member for each field. A station record names its class.
struct SaveDataFormatter {
    /// The members of a stored record that were not read, each by its path, such as "/existHumanInfos/2/level".
    struct Damage {
        /// Of a type that its field cannot hold: they keep their defaults. An item of a list, an element of a
        /// dictionary or a station record that cannot be read is left out.
        std::vector<std::string> unreadable;
        /// Lists and dictionaries stored as null, which may have lost what they held.
        std::vector<std::string> nullLists;
    };

    static std::string Serialize(const SaveData& record);
    /// A member that is missing, null or unreadable keeps its default, and an unknown one is ignored. Throws only for
    /// text that is no JSON object.
    static SaveData Deserialize(std::string_view text, Damage* damage = nullptr);
};

}  // namespace stickworks
