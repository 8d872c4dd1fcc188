#pragma once

#include <map>
#include <string>

#include <fmt/format.h>

namespace stickworks {

/// Texts of one language by key. The localization owns the tables, and they last as long as the engine.
class StringTable {
public:
    using Entries = std::map<std::string, std::string>;

    StringTable(std::string language, Entries entries) : language(std::move(language)), entries(std::move(entries)) {}

    const std::string language;
    const Entries entries;

    bool Has(const std::string& key) const { return entries.contains(key); }
    /// A missing key is logged as an error and stands for itself.
    std::string Get(const std::string& key) const;

    /// The text with the arguments in the places of {0}, {1} and so on.
    template <class... Args>
    std::string Format(const std::string& key, const Args&... args) const {
        return Fill(key, fmt::make_format_args(args...));
    }

private:
    std::string Fill(const std::string& key, fmt::format_args args) const;
};

}  // namespace stickworks
