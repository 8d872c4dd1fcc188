#pragma once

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

    const std::vector<AGameSystem*>& All() const { return allSystems; }

private:
    std::vector<std::unique_ptr<AGameSystem>> owned;
    std::vector<AGameSystem*> allSystems;
};

}  // namespace stickworks
