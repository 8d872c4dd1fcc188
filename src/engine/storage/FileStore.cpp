/*
 * Puts files in place by name, on the owner's thread or through a single background write, and
 * backs them up later. The bytes of a successful write go to unsynced, move to due when a period
 * ends, and become the backup once the file itself is synced; those of a failed write stay in
 * failed until a retry succeeds. Reading, writing, retrying and backing up first call AwaitWriter,
 * which also books the result of the background write, so the writer thread never touches these
 * maps.
 */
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
    AwaitWriter();
    const auto bytes = ReadFile(folder / name);
    if (bytes && IsAccepted(reader, *bytes)) {
        placed[name] = Digest(*bytes);
        return true;
    }
    // A link that leads nowhere, or to itself, is there, and is kept like a damaged file.
    std::error_code ignored;
    if (fs::symlink_status(folder / name, ignored).type() != fs::file_type::not_found) return Recover(name, reader);
    // Nothing of that name is a new game, unless a sound backup says otherwise.
    const auto backup = ReadBackup(name);
    // There is no file to keep as damaged here, so the backup is put in place directly.
    if (!backup || !IsAccepted(reader, *backup)) return false;
    Log::Warning("[FileStore] {} is missing. Its backup is loaded.", name);
    Restore(name, *backup);
    return true;
}

bool FileStore::Recover(const std::string& name, const Reader& reader) {
    AwaitWriter();
    const fs::path file = folder / name;
    const fs::path damaged = folder / (name + ".damaged");
    const auto backup = ReadBackup(name);
    const bool restored = backup && IsAccepted(reader, *backup);
    Log::Warning("[FileStore] {} is damaged and is kept as {}. {}", name, damaged.filename().string(),
                 restored ? "Its backup is loaded." : "It has no good backup and starts afresh.");

    // The file keeps its name until the backup replaces it: after a kill, a missing file would mean a new game.
    std::error_code error;
    // An earlier damaged copy has to go first, as copy_file refuses a target that exists.
    fs::remove(damaged, error);
    if (restored) fs::copy_file(file, damaged, error);
    // Also the way out when copying fails, as it does for a link that leads nowhere: the entry
    // itself is moved aside.
    if (!restored || error) fs::rename(file, damaged, error);
    if (restored) return Restore(name, *backup), true;
    unsynced.erase(name);
    due.erase(name);
    return false;
}

void FileStore::Restore(const std::string& name, const std::string& backup) {
    // The file is about to hold what its backup holds, so the older bytes must not take a backup
    // turn.
    unsynced.erase(name);
    due.erase(name);
    placed[name] = Digest(backup);
    if (const std::error_code error = Put(name, backup)) {
        Log::Warning("[FileStore] {} could not be replaced: {}", name, error.message());
    }
}

std::optional<std::uint64_t> FileStore::Placed(const std::string& name) {
    AwaitWriter();
    const auto found = placed.find(name);
    return found == placed.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> FileStore::ReadBackup(const std::string& name) const {
    return ReadFile(BackupOf(name));
}

std::error_code FileStore::Write(const std::string& name, std::string bytes) {
    // A background write of the same file could otherwise land after this one and bring back older
    // bytes.
    AwaitWriter();
    // What was left to the writer of this file is older.
    waiting.erase(name);
    const std::error_code error = Put(name, bytes);
    if (error) {
        Failed(name, std::move(bytes));
    } else {
        failed.erase(name);
        Written(name, std::move(bytes));
    }
    return error;
}

void FileStore::WriteBehind(const std::string& name, std::string bytes, Failure onFailure) {
    // A write that is replaced here takes its callback with it, which is then not called.
    waiting.insert_or_assign(name, Behind{name, std::move(bytes), std::move(onFailure)});
}

void FileStore::Settle() {
    StartBehind();
    // StartBehind returns with the last write it handed over still under way.
    AwaitWriter();
}

// With a, b and c waiting and no write failing, b is handed over once a is done and c once b is,
// and c is still under way on return.
void FileStore::StartBehind() {
    AwaitWriter();
    for (auto entry = waiting.begin(); entry != waiting.end();) {
        // A file whose write failed is tried again with these bytes, in turn; others wait until it is in place.
        if (const auto fault = failed.find(entry->first); fault != failed.end()) {
            // The callback goes with the entry, so a retry that fails again is not reported
            // through it.
            fault->second = std::move(entry->second.bytes);
            entry = waiting.erase(entry);
        } else if (failed.empty()) {
            AwaitWriter();
            if (!writer.joinable()) {
                writer = std::jthread([this](std::stop_token stop) { WriteBehinds(std::move(stop)); });
            }
            {
                const std::lock_guard lock(behindMutex);
                // The wait above has emptied this slot, so no unreported result is overwritten.
                behind = std::move(entry->second);
            }
            behindChanged.notify_one();
            entry = waiting.erase(entry);
        } else {
            ++entry;
        }
    }
}

void FileStore::AwaitWriter() {
    std::unique_lock lock(behindMutex);
    if (!behind) return;
    behindChanged.wait(lock, [this] { return behind->done; });
    // Taken out and unlocked before anything is reported: a callback may use the store again,
    // which locks the same mutex.
    Behind written = *std::exchange(behind, std::nullopt);
    lock.unlock();
    if (!written.error) return Written(written.name, std::move(written.bytes));
    // Booked before the callback runs, so IsFailing already answers true inside it.
    Failed(written.name, std::move(written.bytes));
    if (written.onFailure) written.onFailure(written.error);
}

void FileStore::WriteBehinds(std::stop_token stop) {
    std::unique_lock lock(behindMutex);
    // A finished write stays in the slot until the owner collects it, and the check of done keeps
    // it from being written twice. After a stop request the wait still answers true for an
    // unfinished write, so that is completed first.
    while (behindChanged.wait(lock, stop, [this] { return behind && !behind->done; })) {
        lock.unlock();
        // Runs without the lock, as the owner leaves the slot alone until done is set.
        const std::error_code error = Put(behind->name, behind->bytes);
        lock.lock();
        behind->error = error;
        behind->done = true;
        behindChanged.notify_all();
    }
}

std::error_code FileStore::Put(const std::string& name, std::string_view bytes) {
    std::error_code error = PutFile(folder / name, bytes, false);
    // The folder is made only when a write misses it, and the write is then tried once more.
    if (error == std::errc::no_such_file_or_directory) {
        fs::create_directories(folder, error);
        if (!error) error = PutFile(folder / name, bytes, false);
    }
    return error;
}

std::error_code FileStore::PutFile(const fs::path& file, std::string_view bytes, bool toLast) {
    const std::int64_t free = room;
    if (free < 0) return ReplaceFile(file, bytes, toLast ? Outlast::PowerCut : Outlast::Kill);
    const auto size = static_cast<std::int64_t>(bytes.size());
    // The old file still takes its space while the new one is written. With 100 free and 30 in the
    // file, 120 bytes fail, while 50 succeed and leave 100 + 30 - 50 = 80.
    if (size > free) return std::make_error_code(std::errc::no_space_on_device);
    std::error_code ignored;
    const auto before =
        static_cast<std::int64_t>(fs::is_regular_file(file, ignored) ? fs::file_size(file, ignored) : 0);
    const std::error_code error = ReplaceFile(file, bytes, toLast ? Outlast::PowerCut : Outlast::Kill);
    if (!error) room += before - size;
    return error;
}

void FileStore::SetRoom(std::optional<std::int64_t> bytes) {
    // A write under way would otherwise add its difference to the new value.
    AwaitWriter();
    room = bytes.value_or(-1);
}

void FileStore::Written(const std::string& name, std::string bytes) {
    placed[name] = Digest(bytes);
    // A file whose backup is due keeps its turn, and the backup takes what is in the file by then.
    (due.contains(name) ? due : unsynced)[name] = std::move(bytes);
}

void FileStore::Failed(const std::string& name, std::string bytes) {
    // The first failure starts the clock, and further ones do not put off the retry.
    if (failed.empty()) sinceRetry = 0;
    failed[name] = std::move(bytes);
}

void FileStore::RetryFailed() {
    sinceRetry = 0;
    for (auto fault = failed.begin(); fault != failed.end();) {
        // A failure booked here may add to the map during the walk; inserting leaves its iterators
        // valid.
        AwaitWriter();
        if (Put(fault->first, fault->second)) {
            ++fault;
            continue;
        }
        Log::Info("[FileStore] {} is written again.", fault->first);
        Written(fault->first, std::move(fault->second));
        fault = failed.erase(fault);
    }
}

void FileStore::Step(float deltaTime) {
    sinceRetry += deltaTime;
    // Before StartBehind, so that a retry that clears the last failure lets the waiting writes go
    // in the same frame.
    if (sinceRetry >= RETRY_PERIOD && !failed.empty()) RetryFailed();
    StartBehind();

    sinceSync += deltaTime;
    // A period ends with what is in the files by then.
    if (sinceSync >= SYNC_PERIOD && due.empty()) AwaitWriter();
    // With nothing unsynced the clock runs on, so the first write after a quiet spell gets its
    // backup without another full period.
    if (sinceSync >= SYNC_PERIOD && due.empty() && !unsynced.empty()) {
        sinceSync = 0;
        due = std::exchange(unsynced, {});
    }
    // One file a frame, so that the waits for the disk of several files do not fall in the same frame.
    if (!due.empty()) {
        // This may renew the bytes in due, and a callback may remove entries, hence the second
        // check.
        AwaitWriter();
        if (!due.empty()) BackUp(due.extract(due.begin()));
    }
}

void FileStore::Sync() {
    if (!failed.empty()) RetryFailed();
    Settle();
    if (due.empty() && unsynced.empty()) return;
    sinceSync = 0;
    // Written keeps a name out of one map while it is in the other, so merge meets no duplicates
    // to leave behind.
    due.merge(std::exchange(unsynced, {}));
    while (!due.empty()) BackUp(due.extract(due.begin()));
}

void FileStore::BackUp(const Pending::node_type& file) {
    const std::string& name = file.key();
    // The file reaches the disk before its backup is replaced, so a power cut in between leaves
    // one whole generation. If a step fails, the later ones are skipped.
    std::error_code error = SyncToDisk(folder / name);
    if (!error) error = PutFile(BackupOf(name), file.mapped(), true);
    if (!error) error = SyncToDisk(folder);
    if (error) Log::Warning("[FileStore] {} could not be backed up: {}", name, error.message());
}

}  // namespace stickworks
