#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace stickworks {

/// The saved files of the data folder, by name. A write is in place when it returns, and a kill leaves the old file or
/// the new one. Writes never wait for the disk: every few seconds the store syncs what has changed and keeps that
/// generation as `<name>.bak`, which stands in for a file that is found damaged or missing. The engine owns it.
///
/// A write can also be left to the store's writer, which puts it in place once the frame is over, while the next one
/// goes on: so a file that changes with others in a frame follows them. It is in place before anything else the store
/// does after that, and never more than one such write is under way.
///
/// A write that fails is tried again every second with the latest bytes of its file, and until it is in place the
/// writes left to the writer of other files wait: files that change together are never further apart than the last
/// write that all of them took.
class FileStore {
public:
    /// Takes what it needs from the bytes and answers whether they were sound. Throwing is the same as false.
    using Reader = std::function<bool(std::string_view bytes)>;
    /// Told on the thread of the store's owner, by the next thing the store does. It must not hold on to a run.
    using Failure = std::function<void(std::error_code error)>;

    static constexpr float SYNC_PERIOD = 5;
    static constexpr float RETRY_PERIOD = 1;

    explicit FileStore(std::filesystem::path folder) : folder(std::move(folder)) {}
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    ~FileStore() { Settle(); }

    const std::filesystem::path folder;

    /// Hands the file to the reader, and recovers if that refuses it or the file is gone. False when the caller has
    /// to start afresh.
    bool Read(const std::string& name, const Reader& reader);
    /// Keeps the file as `<name>.damaged`, warns, and puts the backup in its place if the reader takes that.
    bool Recover(const std::string& name, const Reader& reader);
    /// The digest of what the file holds, if the store has read or written it.
    std::optional<std::uint64_t> Placed(const std::string& name);
    /// The bytes of the file's backup, if it has one that can be read.
    std::optional<std::string> ReadBackup(const std::string& name) const;
    /// Makes the folder if it is gone. A failure leaves the old file whole, and is the caller's to log.
    [[nodiscard]] std::error_code Write(const std::string& name, std::string bytes);
    /// Writes as Write does, on the writer's thread once the frame is over, and returns at once. A later one of the
    /// same file takes its place.
    void WriteBehind(const std::string& name, std::string bytes, Failure onFailure);
    /// Puts in place, and waits for, what was left to the writer, unless it waits for a failed write.
    void Settle();
    /// Its last write failed, and is to be tried again.
    bool IsFailing(const std::string& name) const { return failed.contains(name); }

    /// Ends a frame: tries failed writes again when it is time, hands what was left to the writer, and renews the
    /// backups when the period is over, one file a frame.
    void Step(float deltaTime);
    /// Waits for the disk and renews the backups of the files that were written since the last time.
    void Sync();

    /// For tests, a disk that fills up: nothing for one without end, or the bytes that are free. A write that needs
    /// more fails as on a full disk, and one that replaces a file frees that file's bytes.
    void SetRoom(std::optional<std::int64_t> bytes);

private:
    using Pending = std::map<std::string, std::string>;

    /// A write left to the writer.
    struct Behind {
        std::string name;
        std::string bytes;
        Failure onFailure;
        std::error_code error;
        bool done = false;
    };

    std::filesystem::path BackupOf(const std::string& name) const { return folder / (name + ".bak"); }
    [[nodiscard]] std::error_code Put(const std::string& name, std::string_view bytes);
    [[nodiscard]] std::error_code PutFile(const std::filesystem::path& file, std::string_view bytes, bool toLast);
    /// Puts the backup in the file's place.
    void Restore(const std::string& name, const std::string& backup);
    /// Marks the file for its next backup.
    void Written(const std::string& name, std::string bytes);
    void Failed(const std::string& name, std::string bytes);
    void BackUp(const Pending::node_type& file);
    void RetryFailed();
    /// Hands the writes that were left to the writer over to it, unless they have to wait.
    void StartBehind();
    /// Waits until the writer has put in place what it was handed, or has failed and been reported.
    void AwaitWriter();
    void WriteBehinds(std::stop_token stop);

    /// Written since the last period began.
    Pending unsynced;
    /// Backed up one a frame, from the end of a period.
    Pending due;
    float sinceSync = 0;
    /// The digests of what the files hold.
    std::map<std::string, std::uint64_t> placed;
    /// Failed, with the bytes that are to be put in place yet.
    Pending failed;
    float sinceRetry = 0;
    /// Left to the writer in this frame.
    std::map<std::string, Behind> waiting;
    /// Unlimited when negative.
    std::atomic<std::int64_t> room = -1;

    std::mutex behindMutex;
    std::condition_variable_any behindChanged;
    /// Under way. The writer alone touches it until it is done.
    std::optional<Behind> behind;
    /// Started with the first write left to it, and stopped before the store is gone.
    std::jthread writer;
};

/// Calls the reader, and takes an exception for a refusal.
bool IsAccepted(const FileStore::Reader& reader, std::string_view bytes);

}  // namespace stickworks
