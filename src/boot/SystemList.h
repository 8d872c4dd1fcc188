#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

#include "engine/core/FatalError.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// The systems of a run in their order, which is that of their set-up, of their handlers and of their steps. It owns
/// those that are new in every run.
class SystemList {
public:
    template <class System, class... Args>
    System& Add(Args&&... args) {
        auto system = std::make_unique<System>(std::forward<Args>(args)...);
        AddSingle(*system);
        return static_cast<System&>(*owned.emplace_back(std::move(system)));
    }
    /// One that outlives the run.
    void AddSingle(AGameSystem& system) { allSystems.push_back(&system); }

    /// One that is in the list; a list without it cannot make a run, and stops the start.
    template <class System>
    System& Get() const {
        const auto isIt = [](AGameSystem* system) { return dynamic_cast<System*>(system) != nullptr; };
        const auto found = std::ranges::find_if(allSystems, isIt);
        if (found == allSystems.end()) throw FatalError("The list of systems lacks {}.", NameOf(typeid(System)));
        return static_cast<System&>(**found);
    }
    const std::vector<AGameSystem*>& All() const { return allSystems; }

private:
    /// As it is written in the code.
    static std::string NameOf(const std::type_info& type) {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
        return status == 0 ? name.get() : type.name();
    }

    std::vector<std::unique_ptr<AGameSystem>> owned;
    std::vector<AGameSystem*> allSystems;
};

}  // namespace stickworks
