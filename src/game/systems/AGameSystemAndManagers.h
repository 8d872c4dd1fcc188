#pragma once

#include <memory>
#include <vector>

#include "game/systems/AGameSystem.h"

namespace stickworks {

/// A part of a hub system. The hub owns it, and makes a new one for every run.
class ASystemSubManager {
public:
    virtual ~ASystemSubManager() = default;

    GameStat* gameStat = nullptr;
    GameEvent* gameEvent = nullptr;

    virtual void SetupEvent() {}
    /// When the save has been loaded, before the saved humans are back.
    virtual void OtherSetup() {}

protected:
    /// Hands a routine to the tween runner.
    void StartTween(Routine routine);
};

using IUpdateSystemSubManager = IUpdateSystem;

/// A system that is a hub of sub-managers. They are set up in the order of their registration, and stepped from the
/// last to the first.
class AGameSystemAndManagers : public AGameSystem, public IGameSystem_SetupAfterLoadSave {
public:
    /// A hub registers its sub-managers in its override, then calls this.
    void SetupGameStat() override;
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void SetupAfterLoadSaveData() override;

    /// Ends the sub-managers of the run that is over, and with them their connections.
    virtual void DropSubManagers();

protected:
    template <class T, class... Args>
    T& AddSubManager(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& manager = *made;
        if constexpr (std::is_base_of_v<IUpdateSystemSubManager, T>) subUpdateManagers.push_back(&manager);
        subManagers.push_back(std::move(made));
        return manager;
    }

    /// Those with a base class or an interface, in the order of their registration.
    template <class T>
    std::vector<T*> SubManagersOf() const {
        std::vector<T*> found;
        for (const auto& manager : subManagers) {
            if (auto* match = dynamic_cast<T*>(manager.get())) found.push_back(match);
        }
        return found;
    }

    void SubSystemUpdate(float deltaTime);

private:
    std::vector<std::unique_ptr<ASystemSubManager>> subManagers;
    std::vector<IUpdateSystemSubManager*> subUpdateManagers;
};

}  // namespace stickworks
