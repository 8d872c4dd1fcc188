/*
 * Keeps one map from type and name to a recipe and the asset it made. Define stores the recipe
 * alone; the first Get runs it, and later calls share the result.
 */
#include "engine/core/Catalog.h"

namespace stickworks {

void Catalog::Define(std::type_index type, const std::string& name, Recipe<void> recipe) {
    if (!entries.try_emplace({type, name}, Entry{std::move(recipe)}).second) {
        throw FatalError("The asset \"{}\" is defined twice.", name);
    }
}

std::shared_ptr<const void> Catalog::Get(std::type_index type, const std::string& name) {
    const auto found = entries.find({type, name});
    if (found == entries.end()) throw FatalError("The asset \"{}\" is missing.", name);
    Entry& entry = found->second;
    // A recipe may define further assets meanwhile: inserting into a std::map leaves the reference
    // to this entry valid. A null result is not remembered, so the recipe would run again.
    if (!entry.asset) entry.asset = entry.recipe();
    return entry.asset;
}

std::vector<std::string> Catalog::Names(std::type_index type) const {
    std::vector<std::string> names;
    for (const auto& [key, entry] : entries) {
        // The map sorts by type, then name, so the names of one type come out in order.
        if (key.first == type) names.push_back(key.second);
    }
    return names;
}

}  // namespace stickworks
