/*
 * Passes each set-up step of a hub on to its sub-managers, which have no other source for their
 * state and bus pointers. The state is handed out one step before the bus, so it is already there
 * when a sub-manager connects its events.
 */
#include "game/systems/AGameSystemAndManagers.h"

#include <ranges>

#include "game/state/GameEvent.h"

namespace stickworks {

void ASystemSubManager::StartTween(Routine routine) {
    // A sub-manager is no AGameSystem, so no system is named as the sender.
    gameEvent->onTweenActivate(nullptr, std::move(routine));
}

void AGameSystemAndManagers::SetupGameStat() {
    for (const auto& manager : subManagers) manager->gameStat = gameStat;
}

void AGameSystemAndManagers::SetupEvents() {
    for (const auto& manager : subManagers) {
        // Must come before SetupEvent, which would otherwise find a null bus.
        manager->gameEvent = gameEvent;
        manager->SetupEvent();
    }
}

void AGameSystemAndManagers::SystemSetupBeforeStart() {
    for (const auto& manager : subManagers) manager->OtherSetup();
}

void AGameSystemAndManagers::SetupAfterLoadSaveData() {
    for (auto* manager : SubManagersOf<IGameSystem_SetupAfterLoadSave>()) manager->SetupAfterLoadSaveData();
}

void AGameSystemAndManagers::DropSubManagers() {
    // These plain pointers refer to objects that subManagers owns, so they go first and never
    // dangle.
    subUpdateManagers.clear();
    subManagers.clear();
}

void AGameSystemAndManagers::SubSystemUpdate(float deltaTime) {
    for (auto* manager : subUpdateManagers | std::views::reverse) manager->OnUpdate(deltaTime);
}

}  // namespace stickworks
