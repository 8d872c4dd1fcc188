#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/localization/StringTable.h"

namespace stickworks {

class Preferences;

/// What one file of assets/text holds.
struct Language {
    /// The file's name without its ending, such as "ja".
    std::string code;
    /// What its own speakers call it.
    std::string name;
    std::map<std::string, StringTable> tables;
};

/// The languages of the game and the player's choice among them, which is English until another is selected and is
/// remembered in the preferences. The engine owns it.
class Localization {
public:
    /// Throws FatalError when a file is malformed or English is missing.
    Localization(const std::filesystem::path& textFolder, Preferences& preferences);

    /// Raised after another language has been selected.
    Event<> onLanguageChanged;

    /// In the order of their codes.
    const std::vector<Language>& Languages() const { return languages; }
    int SelectedIndex() const { return selected; }
    /// Does nothing for an index outside the list, or for the present one.
    void Select(int index);

    /// The table of the selected language. Throws FatalError when there is none of that name.
    const StringTable& Table(const std::string& name) const;

private:
    Preferences& preferences;
    std::vector<Language> languages;
    int selected = 0;
};

}  // namespace stickworks
