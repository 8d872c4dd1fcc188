#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

namespace stickworks {

/// The saved files of the data folder, by name. A write is in place when it returns, and a kill leaves the old file or
/// the new one. Writes never wait for the disk: every few seconds the store syncs what has changed and keeps that
/// generation as `<name>.bak`, which stands in for a file that is found damaged. The engine owns it.
class FileStore {
public:
    /// Takes what it needs from the bytes and answers whether they were sound. Throwing is the same as false.
    using Reader = std::function<bool(std::string_view bytes)>;

    static constexpr float SYNC_PERIOD = 5;

    explicit FileStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path folder;

    /// Hands the file to the reader, and recovers if that refuses it. False when the caller has to start afresh.
    bool Read(const std::string& name, const Reader& reader);
    /// Keeps the file as `<name>.damaged`, warns, and puts the backup in its place if the reader takes that.
    bool Recover(const std::string& name, const Reader& reader);
    /// Makes the folder if it is gone. A failure leaves the old file whole, and is the caller's to log.
    [[nodiscard]] std::error_code Write(const std::string& name, std::string bytes);

    /// Renews the backups when the period is over, one file a frame.
    void Step(float deltaTime);
    /// Waits for the disk and renews the backups of the files that were written since the last time.
    void Sync();

private:
    using Pending = std::map<std::string, std::string>;

    std::filesystem::path BackupOf(const std::string& name) const { return folder / (name + ".bak"); }
    void BackUp(const Pending::node_type& file);

    /// Written since the last period began.
    Pending unsynced;
    /// Backed up one a frame, from the end of a period.
    Pending due;
    float sinceSync = 0;
};

/// Calls the reader, and takes an exception for a refusal.
bool IsAccepted(const FileStore::Reader& reader, std::string_view bytes);

}  // namespace stickworks
