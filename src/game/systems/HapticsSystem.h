#pragma once

#include "game/state/Enumerations.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Vibrates the device when asked to, if the player allows it. Requests that come too soon after the last are dropped.
class HapticsSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void Vibrate(HapticsType type);

    float coolTimeCount = 0;
};

}  // namespace stickworks
