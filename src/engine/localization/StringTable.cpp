/*
 * Looks up texts and fills in their arguments; a missing key or a bad pattern is logged, and the
 * key or the unfilled text is returned.
 */
#include "engine/localization/StringTable.h"

#include "engine/core/Log.h"

namespace stickworks {

std::string StringTable::Get(const std::string& key) const {
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    Log::Error("[StringTable] The text \"{}\" is missing in \"{}\".", key, language);
    return key;
}

std::string StringTable::Fill(const std::string& key, fmt::format_args args) const {
    const std::string text = Get(key);
    try {
        // The pattern is known only at run time, so a {1} with a single argument shows up here as
        // an exception.
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& fault) {
        Log::Error("[StringTable] The text \"{}\" in \"{}\" cannot be filled in: {}", key, language, fault.what());
        return text;
    }
}

}  // namespace stickworks
