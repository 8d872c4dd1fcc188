#pragma once

#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Removes the entities whose lifetime has run out.
class LifeTimeSystem : public AGameSystem, public IUpdateSystem {
public:
    void OnUpdate(float deltaTime) override;
};

}  // namespace stickworks
