#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/FatalError.h"

namespace stickworks {

/// The assets that are known by name: templates, meshes, materials, sprites, sounds, data records. Content defines
/// how each is made; it is made when first asked for and kept for as long as the engine, which owns the catalog.
/// Each type has names of its own.
class Catalog {
public:
    template <class T>
    using Recipe = std::function<std::shared_ptr<const T>()>;

    template <class T>
    void Define(const std::string& name, Recipe<T> recipe) {
        Define(typeid(T), name, std::move(recipe));
    }

    template <class T>
    bool Has(const std::string& name) const {
        return entries.contains({typeid(T), name});
    }

    /// Throws FatalError for a name that was never defined.
    template <class T>
    std::shared_ptr<const T> Get(const std::string& name) {
        return std::static_pointer_cast<const T>(Get(typeid(T), name));
    }

    /// For an asset that only the code that makes it needs to know: defines it at the first call.
    template <class T>
    std::shared_ptr<const T> GetOrMake(const std::string& name, Recipe<T> recipe) {
        if (!Has<T>(name)) Define<T>(name, std::move(recipe));
        return Get<T>(name);
    }

    /// In alphabetical order.
    template <class T>
    std::vector<std::string> Names() const {
        return Names(typeid(T));
    }

private:
    struct Entry {
        Recipe<void> recipe;
        std::shared_ptr<const void> asset;
    };

    void Define(std::type_index type, const std::string& name, Recipe<void> recipe);
    std::shared_ptr<const void> Get(std::type_index type, const std::string& name);
    std::vector<std::string> Names(std::type_index type) const;

    std::map<std::pair<std::type_index, std::string>, Entry> entries;
};

}  // namespace stickworks
