#pragma once

#include <algorithm>
#include <memory>
#include <vector>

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

    /// One that is in the list.
    template <class System>
    System& Get() const {
        const auto isIt = [](AGameSystem* system) { return dynamic_cast<System*>(system) != nullptr; };
        return static_cast<System&>(**std::ranges::find_if(allSystems, isIt));
    }
    const std::vector<AGameSystem*>& All() const { return allSystems; }

private:
    std::vector<std::unique_ptr<AGameSystem>> owned;
    std::vector<AGameSystem*> allSystems;
};

}  // namespace stickworks
