#pragma once

#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Lets a ship's rowers rest while it lies at the quay, and row when it leaves.
class RowerSystem : public AGameSystem {
public:
    void SetupEvents() override;
};

}  // namespace stickworks
