#pragma once

#include <string>
#include <string_view>

#include "game/save/SaveData.h"

namespace stickworks {

/// The large record as JSON text: one object with a member for each field. A station record names its class.
struct SaveDataFormatter {
    static std::string Serialize(const SaveData& record);
    /// A member that is missing or null keeps its default, and an unknown one is ignored. Throws for text that is no
    /// JSON object, and for a member that its field cannot hold.
    static SaveData Deserialize(std::string_view text);
};

}  // namespace stickworks
