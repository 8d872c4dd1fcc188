#include "engine/storage/FileStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace stickworks {

namespace fs = std::filesystem;

bool IsAccepted(const FileStore::Reader& reader, std::string_view bytes) {
    try {
        return reader(bytes);
    } catch (const std::exception& refusal) {
        Log::Info("[FileStore] {}", refusal.what());
        return false;
    }
}

bool FileStore::Read(const std::string& name, const Reader& reader) {
    std::error_code ignored;
    if (!fs::exists(folder / name, ignored)) return false;
    const auto bytes = ReadFile(folder / name);
    return (bytes && IsAccepted(reader, *bytes)) || Recover(name, reader);
}

bool FileStore::Recover(const std::string& name, const Reader& reader) {
    const fs::path file = folder / name;
    const fs::path damaged = folder / (name + ".damaged");
    const auto backup = ReadFile(BackupOf(name));
    const bool restored = backup && IsAccepted(reader, *backup);
    Log::Warning("[FileStore] {} is damaged and is kept as {}. {}", name, damaged.filename().string(),
                 restored ? "Its backup is loaded." : "It has no good backup and starts afresh.");

    // The file keeps its name until the backup replaces it: after a kill, a missing file would mean a new game.
    std::error_code error;
    unsynced.erase(name);
    due.erase(name);
    fs::remove(damaged, error);
    if (restored) fs::copy_file(file, damaged, error);
    if (!restored || error) fs::rename(file, damaged, error);
    if (restored) error = ReplaceFile(file, *backup);
    if (error) Log::Warning("[FileStore] {} could not be replaced: {}", name, error.message());
    return restored;
}

std::error_code FileStore::Write(const std::string& name, std::string bytes) {
    std::error_code error = ReplaceFile(folder / name, bytes);
    if (error == std::errc::no_such_file_or_directory) {
        fs::create_directories(folder, error);
        if (!error) error = ReplaceFile(folder / name, bytes);
    }
    // A file whose backup is due keeps its turn, and the backup takes what is in the file by then.
    if (!error) (due.contains(name) ? due : unsynced)[name] = std::move(bytes);
    return error;
}

void FileStore::Step(float deltaTime) {
    sinceSync += deltaTime;
    if (sinceSync >= SYNC_PERIOD && due.empty() && !unsynced.empty()) {
        sinceSync = 0;
        due = std::exchange(unsynced, {});
    }
    // One file a frame, so that the waits for the disk of several files do not fall in the same frame.
    if (!due.empty()) BackUp(due.extract(due.begin()));
}

void FileStore::Sync() {
    if (due.empty() && unsynced.empty()) return;
    sinceSync = 0;
    due.merge(std::exchange(unsynced, {}));
    while (!due.empty()) BackUp(due.extract(due.begin()));
}

void FileStore::BackUp(const Pending::node_type& file) {
    const std::string& name = file.key();
    std::error_code error = SyncToDisk(folder / name);
    if (!error) error = ReplaceFile(BackupOf(name), file.mapped(), Outlast::PowerCut);
    if (!error) error = SyncToDisk(folder);
    if (error) Log::Warning("[FileStore] {} could not be backed up: {}", name, error.message());
}

}  // namespace stickworks
