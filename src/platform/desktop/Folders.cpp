/*
 * Finds the assets and the saves' folder through SDL, and locks the latter so that two running
 * copies do not share the same saves. What keeps the game from starting is thrown as a FatalError
 * with a message fit for the log.
 */
#include "platform/desktop/Folders.h"

#include <cstring>

#include <SDL.h>
#include <sys/file.h>

#include "engine/core/FatalError.h"
#include "platform/desktop/DesktopDevice.h"

namespace stickworks {
namespace {

namespace fs = std::filesystem;

fs::path TakePath(char* fromSdl, const char* what) {
    // The string belongs to the caller and must go back through SDL_free, which also accepts the
    // null that is tested next.
    const std::unique_ptr<char, decltype(&SDL_free)> text(fromSdl, SDL_free);
    if (!text) throw FatalError("Stickworks has no {}: {}", what, SDL_GetError());
    return text.get();
}

FatalError Unwritable(const fs::path& folder, const std::string& reason) {
    return FatalError("Stickworks cannot write its saves to {}: {}.", folder.string(), reason);
}

// A folder that already exists is no error here. Returning it lets the constructor make the folder
// while it initialises its path.
const fs::path& Made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw Unwritable(folder, error.message());
    return folder;
}

}  // namespace

fs::path AssetFolder() {
    const fs::path folder = TakePath(SDL_GetBasePath(), "folder of its own") / "assets";
    if (!fs::is_directory(folder)) throw FatalError("Stickworks cannot find its assets at {}.", folder.string());
    return folder;
}

fs::path UserDataFolder() {
    // An empty value stands for the default, but SDL would take it for the root.
    constexpr const char* DATA_HOME = "XDG_DATA_HOME";
    if (const char* value = std::getenv(DATA_HOME); value && !*value) unsetenv(DATA_HOME);
    return TakePath(SDL_GetPrefPath("", APPLICATION_ID), "folder to write its saves to");
}

// The path member is declared before the lock, so the folder has been made by the time it is
// opened.
DataFolder::DataFolder(const fs::path& folder) : path(Made(folder)), lock(path, O_RDONLY | O_DIRECTORY) {
    // Opening asks only for the right to read; access then checks that entries can be added and
    // reached.
    if (!lock || access(path.c_str(), W_OK | X_OK) != 0) throw Unwritable(path, std::strerror(errno));
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(lock.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // LOCK_NB makes a lock held elsewhere fail at once rather than wait for the other copy to
        // end.
        throw FatalError("Stickworks is already running on the saves in {}.", path.string());
    }
}

}  // namespace stickworks
