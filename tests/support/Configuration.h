#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "game/state/Singleton.h"
#include "platform/desktop/Folders.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace stickworks {

/// What `read` finds in the configuration that the game loads, for a test that needs it before its game starts. A
/// game of its own, on a folder of its own, loads it and is then ended; the answer is a copy.
template <class Read>
auto FromConfiguration(Read read) {
    const TempFolder folder;
    const Playtest game({.dataFolder = folder.path});
    return read(Resources());
}

/// A copy of the assets whose configuration a test changes, for a game that it starts with `.assetFolder = path`.
/// It is removed when it ends.
class ChangedAssets {
public:
    ChangedAssets() { std::filesystem::copy(AssetFolder(), folder.path, std::filesystem::copy_options::recursive); }

    /// Puts `value` at the JSON pointer `where` of assets/config/<file>.json.
    void Set(const std::string& file, const std::string& where, const nlohmann::ordered_json& value) const {
        const std::filesystem::path path = folder.path / "config" / (file + ".json");
        auto document = nlohmann::ordered_json::parse(ReadFile(path).value());
        document.at(nlohmann::ordered_json::json_pointer(where)) = value;
        if (ReplaceFile(path, document.dump())) throw std::runtime_error("The changed configuration was not written.");
    }

    const TempFolder folder;
    const std::filesystem::path& path = folder.path;
};

}  // namespace stickworks
