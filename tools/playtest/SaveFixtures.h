#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace stickworks {

/// How far a prepared player has come.
enum class Progress {
    /// Nothing saved: the game starts with the consent form and the tutorial.
    New,
    /// Past the tutorial, the first area full and the launch site open, saving up for the first rocket.
    Middle,
    /// Every area open, every seat taken by humans of a high level, a hundred more on the tray, screws, diamonds and a
    /// boost.
    Late,
};

std::optional<Progress> ParseProgress(std::string_view name);

/// Writes the saves of a player who has come so far into the folder, in place of what it holds. The stage is read off a
/// game launched for a moment on a folder of its own, so that no other game may be running meanwhile.
void WriteProgressSave(const std::filesystem::path& folder, Progress progress);

}  // namespace stickworks
