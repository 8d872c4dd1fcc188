#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/storage/FileStore.h"

namespace stickworks {

/// Strings by key, kept as one JSON object in `preferences.json`. Changes stay in memory until they are flushed.
/// The engine owns it.
class Preferences {
public:
    explicit Preferences(FileStore& files);

    std::optional<std::string> Get(const std::string& key) const;
    /// For a value that is a record of its own. If the reader refuses it, the file counts as damaged and the reader
    /// is offered the backup's value; the other keys stay as they are. False when the caller has to start afresh.
    bool Read(const std::string& key, const FileStore::Reader& reader);
    /// The key's value in the backup of the file, if that can be read and has one.
    std::optional<std::string> Backup(const std::string& key) const;
    void Set(const std::string& key, std::string value) { values[key] = std::move(value); }
    /// Writes all keys, and answers whether they are in place. The first failure of a row is logged, and the store
    /// tries again until the values are written.
    bool Flush();

    Event<> onFlushed;

private:
    FileStore& files;
    std::map<std::string, std::string> values;
};

}  // namespace stickworks
