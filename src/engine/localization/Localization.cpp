/*
 * Reads each .json file of the text folder into a language with its string tables, then selects
 * one by its code: the remembered one if it is there, else English. Tables are looked up in the
 * selected language alone, with no falling back to English. Selecting another stores its code
 * before the listeners are told.
 */
#include "engine/localization/Localization.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/FatalError.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace stickworks {
namespace {

namespace fs = std::filesystem;

constexpr const char* DEFAULT_LANGUAGE = "en";
constexpr const char* PREFERENCE_KEY = "Language";

Language ReadLanguage(const fs::path& file) {
    try {
        // When the file gives nothing, the parser gets empty text and throws, so it ends in the
        // same error as a malformed file.
        const auto json = nlohmann::json::parse(ReadFile(file).value_or(""));
        Language language{.code = file.stem(), .name = json.at("name")};
        for (const auto& [name, entries] : json.at("tables").items()) {
            language.tables.try_emplace(name, language.code, entries.get<StringTable::Entries>());
        }
        return language;
    } catch (const nlohmann::json::exception& fault) {
        throw FatalError("The texts in {} cannot be read: {}", file.string(), fault.what());
    }
}

std::vector<Language> ReadLanguages(const fs::path& folder) {
    // A directory is listed in no certain order; the set sorts the paths, and the languages'
    // indices follow from that.
    std::set<fs::path> files;
    // A folder that cannot be opened gives no entries here, and the constructor then throws
    // because English is missing.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    std::vector<Language> languages;
    for (const fs::path& file : files) languages.push_back(ReadLanguage(file));
    return languages;
}

}  // namespace

Localization::Localization(const fs::path& textFolder, Preferences& preferences)
    : preferences(preferences), languages(ReadLanguages(textFolder)) {
    for (const std::string& code : {preferences.Get(PREFERENCE_KEY).value_or(""), std::string(DEFAULT_LANGUAGE)}) {
        // A code that is not found gives an index equal to the size, and the loop goes on to the
        // default.
        selected = static_cast<int>(std::ranges::find(languages, code, &Language::code) - languages.begin());
        if (selected < std::ssize(languages)) return;
    }
    throw FatalError("The texts {}.json are missing from {}.", DEFAULT_LANGUAGE, textFolder.string());
}

void Localization::Select(int index) {
    if (index < 0 || index >= std::ssize(languages) || index == selected) return;
    selected = index;
    preferences.Set(PREFERENCE_KEY, languages[selected].code);
    preferences.Flush();
    // Comes last, so that a listener asking for a table gets the new language's.
    onLanguageChanged();
}

const StringTable& Localization::Table(const std::string& name) const {
    const Language& language = languages[selected];
    const auto found = language.tables.find(name);
    if (found == language.tables.end()) {
        throw FatalError("The string table \"{}\" is missing from {}.json.", name, language.code);
    }
    return found->second;
}

}  // namespace stickworks
