/*
 * Appends one JSON line per event while consent is given, and first trims the file if that line
 * would take it past its limit.
 */
#include "platform/desktop/EventFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace stickworks {

void EventFile::Record(const std::string& type, const nlohmann::ordered_json& fields) const {
    if (!consent.IsGiven()) return;
    nlohmann::ordered_json event{{"time", FormatLocalTime(Engine::Current().clock.Now())}, {"type", type}};
    event.update(fields);
    // The indent of -1 keeps the event on one line, and invalid UTF-8 is replaced where it would
    // otherwise throw.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    MakeRoom(line.size());
    if (!(std::ofstream(backstage.dataFolder / NAME, std::ios::app) << line << std::flush)) {
        Log::Warning("[EventFile] {} could not be written.", NAME);
    }
}

void EventFile::MakeRoom(std::size_t bytes) const {
    const std::filesystem::path file = backstage.dataFolder / NAME;
    std::error_code missing;
    if (const auto size = std::filesystem::file_size(file, missing); missing || size + bytes <= MAX_BYTES) return;

    const std::string text = ReadFile(file).value_or("");
    // Cuts after the first line break in the last 128 KiB, so that the file still begins with a
    // whole event. The min keeps the start from wrapping below 0 if the text is shorter.
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), MAX_BYTES / 2));
    backstage.Write(NAME, cut == std::string::npos ? "" : text.substr(cut + 1));
}

}  // namespace stickworks
