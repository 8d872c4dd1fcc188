#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace stickworks {

/// Nothing for a file that is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// What a write has to outlast. Only a power cut makes it wait for the disk.
enum class Outlast { Kill, PowerCut };

/// Names that a write tries for its temporary file, `<name>.tmp` first, before it gives up.
constexpr int TEMPORARY_NAMES = 8;

/// Puts the bytes in the file's place in one step: whenever it fails or is cut short, the old file is still whole.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                                          Outlast outlast = Outlast::Kill);

/// A fingerprint of the bytes that stays the same from one build and machine to the next.
std::uint64_t Digest(std::string_view bytes);

/// Waits until the disk holds a file, or the names in a folder.
[[nodiscard]] std::error_code SyncToDisk(const std::filesystem::path& path);

}  // namespace stickworks
