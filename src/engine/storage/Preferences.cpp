/*
 * Keeps string pairs in memory, filled from the JSON file on construction and written back whole
 * by Flush. Read hands a value to the caller's reader; when that refuses it, this one key is
 * looked up in the backup, and the outcome is flushed at once.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace stickworks {
namespace {

constexpr const char* FILE_NAME = "preferences.json";

std::map<std::string, std::string> Parse(std::string_view bytes) {
    // A single value that is not a string makes the conversion throw, so the text is taken whole
    // or not at all.
    return nlohmann::json::parse(bytes).get<std::map<std::string, std::string>>();
}

}  // namespace

Preferences::Preferences(FileStore& files) : files(files) {
    files.Read(FILE_NAME, [this](std::string_view bytes) {
        values = Parse(bytes);
        return true;
    });
}

std::optional<std::string> Preferences::Get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool Preferences::Read(const std::string& key, const FileStore::Reader& reader) {
    const auto value = Get(key);
    if (!value) return false;
    if (IsAccepted(reader, *value)) return true;

    // Dropped first, so that if no backup value is accepted, the flush below writes the file
    // without the refused one.
    values.erase(key);
    const bool restored = files.Recover(FILE_NAME, [&](std::string_view bytes) {
        std::string earlier = Parse(bytes).at(key);
        if (!reader(earlier)) return false;
        Set(key, std::move(earlier));
        return true;
    });
    Flush();
    return restored;
}

std::optional<std::string> Preferences::Backup(const std::string& key) const {
    try {
        const auto backup = files.ReadBackup(FILE_NAME);
        return backup ? std::optional(Parse(*backup).at(key)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Preferences::Flush() {
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw, and no key would be written.
    std::string text = nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const bool wasFailing = files.IsFailing(FILE_NAME);
    if (const std::error_code error = files.Write(FILE_NAME, std::move(text))) {
        if (!wasFailing) Log::Error("[Preferences] {} could not be written: {}", FILE_NAME, error.message());
        return false;
    }
    onFlushed();
    return true;
}

}  // namespace stickworks
