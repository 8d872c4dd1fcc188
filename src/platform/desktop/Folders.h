#pragma once

#include <filesystem>

#include "engine/storage/Descriptor.h"

namespace stickworks {

/// The assets beside the running program. Throws FatalError when they are not there.
std::filesystem::path AssetFolder();
/// `$XDG_DATA_HOME/stickworks`. Throws FatalError when it cannot be made.
std::filesystem::path UserDataFolder();

/// A data folder that this process has to itself for as long as the object lives, or until the process is killed.
class DataFolder {
public:
    /// Makes the folder if need be. Throws FatalError when it cannot be written or another copy of the game has it.
    explicit DataFolder(const std::filesystem::path& folder);

    const std::filesystem::path path;

private:
    Descriptor lock;
};

}  // namespace stickworks
