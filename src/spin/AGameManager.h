#pragma once

#include "spin/SpinStage.h"

namespace stickworks {

/// Base of the spin scene's managers. Each is made when the scene starts and ends with it.
class AGameManager {
public:
    explicit AGameManager(SpinStage& spinStage) : spinStage(spinStage) {}
    AGameManager(const AGameManager&) = delete;
    AGameManager& operator=(const AGameManager&) = delete;
    virtual ~AGameManager() = default;

    /// For those that are stepped every frame.
    virtual void OnUpdate(float /*deltaTime*/) {}

protected:
    SpinStage& spinStage;
};

}  // namespace stickworks
