#pragma once

namespace stickworks {

class EntityComponent;

/// Something that waits to happen until the player comes to its area.
struct PreparedAction {
    enum class ActionType { AreaUnlock, LargeMachineFire };

    ActionType actionType = ActionType::AreaUnlock;
    /// Null when nothing is waiting.
    EntityComponent* relativeEntity = nullptr;

    bool operator==(const PreparedAction&) const = default;
};

}  // namespace stickworks
