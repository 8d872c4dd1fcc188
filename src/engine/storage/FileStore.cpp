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
    Settle();
    std::error_code ignored;
    if (!fs::exists(folder / name, ignored)) return false;
    const auto bytes = ReadFile(folder / name);
    return (bytes && IsAccepted(reader, *bytes)) || Recover(name, reader);
}

bool FileStore::Recover(const std::string& name, const Reader& reader) {
    Settle();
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
    Settle();
    const std::error_code error = Put(name, bytes);
    if (!error) Written(name, std::move(bytes));
    return error;
}

void FileStore::WriteBehind(const std::string& name, std::string bytes, Failure onFailure) {
    Settle();
    if (!writer.joinable()) writer = std::jthread([this](std::stop_token stop) { WriteBehinds(std::move(stop)); });
    {
        const std::lock_guard lock(behindMutex);
        behind = Behind{name, std::move(bytes), std::move(onFailure)};
    }
    behindChanged.notify_one();
}

void FileStore::Settle() {
    std::unique_lock lock(behindMutex);
    if (!behind) return;
    behindChanged.wait(lock, [this] { return behind->done; });
    Behind written = *std::exchange(behind, std::nullopt);
    lock.unlock();
    if (written.error) {
        if (written.onFailure) written.onFailure(written.error);
    } else {
        Written(written.name, std::move(written.bytes));
    }
}

void FileStore::WriteBehinds(std::stop_token stop) {
    std::unique_lock lock(behindMutex);
    while (behindChanged.wait(lock, stop, [this] { return behind && !behind->done; })) {
        lock.unlock();
        const std::error_code error = Put(behind->name, behind->bytes);
        lock.lock();
        behind->error = error;
        behind->done = true;
        behindChanged.notify_all();
    }
}

std::error_code FileStore::Put(const std::string& name, std::string_view bytes) const {
    std::error_code error = ReplaceFile(folder / name, bytes);
    if (error == std::errc::no_such_file_or_directory) {
        fs::create_directories(folder, error);
        if (!error) error = ReplaceFile(folder / name, bytes);
    }
    return error;
}

void FileStore::Written(const std::string& name, std::string bytes) {
    // A file whose backup is due keeps its turn, and the backup takes what is in the file by then.
    (due.contains(name) ? due : unsynced)[name] = std::move(bytes);
}

void FileStore::Step(float deltaTime) {
    sinceSync += deltaTime;
    // A period ends with what is in the files by then.
    if (sinceSync >= SYNC_PERIOD && due.empty()) Settle();
    if (sinceSync >= SYNC_PERIOD && due.empty() && !unsynced.empty()) {
        sinceSync = 0;
        due = std::exchange(unsynced, {});
    }
    // One file a frame, so that the waits for the disk of several files do not fall in the same frame.
    if (!due.empty()) {
        Settle();
        if (!due.empty()) BackUp(due.extract(due.begin()));
    }
}

void FileStore::Sync() {
    Settle();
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
