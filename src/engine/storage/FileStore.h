#pragma once

#include <condition_variable>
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
/// generation as `<name>.bak`, which stands in for a file that is found damaged. The engine owns it.
///
/// A write can also be left to the store's writer, which puts it in place while the frame goes on. It is in place
/// before anything else the store does, so that the files change in the order they were written, and never more than
/// one such write is under way.
class FileStore {
public:
    /// Takes what it needs from the bytes and answers whether they were sound. Throwing is the same as false.
    using Reader = std::function<bool(std::string_view bytes)>;
    /// Told on the thread of the store's owner, by the next thing the store does. It must not hold on to a run.
    using Failure = std::function<void(std::error_code error)>;

    static constexpr float SYNC_PERIOD = 5;

    explicit FileStore(std::filesystem::path folder) : folder(std::move(folder)) {}
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    ~FileStore() { Settle(); }

    const std::filesystem::path folder;

    /// Hands the file to the reader, and recovers if that refuses it. False when the caller has to start afresh.
    bool Read(const std::string& name, const Reader& reader);
    /// Keeps the file as `<name>.damaged`, warns, and puts the backup in its place if the reader takes that.
    bool Recover(const std::string& name, const Reader& reader);
    /// Makes the folder if it is gone. A failure leaves the old file whole, and is the caller's to log.
    [[nodiscard]] std::error_code Write(const std::string& name, std::string bytes);
    /// Writes as Write does, on the writer's thread, and returns at once.
    void WriteBehind(const std::string& name, std::string bytes, Failure onFailure);
    /// Waits until the write left to the writer is in place, or has failed and been reported.
    void Settle();

    /// Renews the backups when the period is over, one file a frame.
    void Step(float deltaTime);
    /// Waits for the disk and renews the backups of the files that were written since the last time.
    void Sync();

private:
    using Pending = std::map<std::string, std::string>;

    /// The write left to the writer. The writer alone touches it until it is done.
    struct Behind {
        std::string name;
        std::string bytes;
        Failure onFailure;
        std::error_code error;
        bool done = false;
    };

    std::filesystem::path BackupOf(const std::string& name) const { return folder / (name + ".bak"); }
    [[nodiscard]] std::error_code Put(const std::string& name, std::string_view bytes) const;
    /// Marks the file for its next backup.
    void Written(const std::string& name, std::string bytes);
    void BackUp(const Pending::node_type& file);
    void WriteBehinds(std::stop_token stop);

    /// Written since the last period began.
    Pending unsynced;
    /// Backed up one a frame, from the end of a period.
    Pending due;
    float sinceSync = 0;

    std::mutex behindMutex;
    std::condition_variable_any behindChanged;
    std::optional<Behind> behind;
    /// Started with the first write left to it, and stopped before the store is gone.
    std::jthread writer;
};

/// Calls the reader, and takes an exception for a refusal.
bool IsAccepted(const FileStore::Reader& reader, std::string_view bytes);

}  // namespace stickworks
