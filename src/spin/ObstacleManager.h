#pragma once

#include "spin/AGameManager.h"

namespace stickworks {

/// Turns the course's obstacles, each from an angle of its own.
class ObstacleManager : public AGameManager {
public:
    explicit ObstacleManager(SpinStage& spinStage);

    void OnUpdate(float deltaTime) override;
};

}  // namespace stickworks
