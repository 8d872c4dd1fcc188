#pragma once

#include "game/systems/AGameSystem.h"

namespace stickworks {

class BackGroundObjects;

/// Dresses the ground, the quay, the sea and the sky for the planet that the player has reached.
class BackGroundControllSystem : public AGameSystem, public IGameSystem_SetupAfterLoadSave {
public:
    explicit BackGroundControllSystem(BackGroundObjects& backGroundObjects) : backGroundObjects(backGroundObjects) {}

    void SetupEvents() override;
    void SetupAfterLoadSaveData() override;

private:
    void OnChangeGameState(bool isMap);

    BackGroundObjects& backGroundObjects;
};

}  // namespace stickworks
