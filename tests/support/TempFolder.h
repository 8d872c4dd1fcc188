#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace stickworks {

/// A new empty folder that is removed, with all that is in it, when its owner ends.
class TempFolder {
public:
    TempFolder() = default;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path =
        mkdtemp((std::filesystem::temp_directory_path() / "stickworks-XXXXXX").string().data());
};

}  // namespace stickworks
