#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "engine/storage/Descriptor.h"

namespace stickworks {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A temporary name is never followed to somewhere else, nor waits for a reader.
std::error_code WriteNewFile(const fs::path& file, std::string_view bytes, Outlast outlast) {
    const Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
    if (!descriptor) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return outlast == Outlast::PowerCut && fsync(descriptor.number) != 0 ? LastError() : std::error_code();
}

// A rename over an existing file makes ext4 write the new one out at once, which costs ten times the whole save.
// Swapping the two names does not; not every file system can do that.
std::error_code MoveInto(const fs::path& from, const fs::path& to) {
    std::error_code ignored;
    const bool swapped = fs::is_regular_file(to, ignored) &&
                         renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
    return swapped || std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

/// Something of that name is in the way that this process cannot write: a folder, a link, a pipe or a locked file.
bool IsNameTaken(std::error_code error) {
    using enum std::errc;
    for (const std::errc taken : {is_a_directory, too_many_symbolic_link_levels, permission_denied,
                                  operation_not_permitted, no_such_device_or_address, text_file_busy}) {
        if (error == taken) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes, Outlast outlast) {
    std::error_code error;
    for (int attempt = 0; attempt < TEMPORARY_NAMES; ++attempt) {
        fs::path temporary = fs::path(file) += ".tmp";
        if (attempt > 0) temporary += std::to_string(attempt);
        error = WriteNewFile(temporary, bytes, outlast);
        // Left alone: it is not ours.
        if (IsNameTaken(error)) continue;
        if (!error) error = MoveInto(temporary, file);
        // By now it holds the old bytes, or those that could not be put in place.
        std::remove(temporary.c_str());
        return error;
    }
    return error;
}

std::uint64_t Digest(std::string_view bytes) {
    // FNV-1a.
    std::uint64_t digest = 14695981039346656037ull;
    for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return digest;
}

std::error_code SyncToDisk(const fs::path& path) {
    const Descriptor descriptor(path, O_RDONLY);
    return descriptor && fsync(descriptor.number) == 0 ? std::error_code() : LastError();
}

}  // namespace stickworks
