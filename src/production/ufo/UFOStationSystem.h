#pragma once

#include <optional>

#include "game/systems/AGameSystem.h"
#include "production/ufo/LoopCinematic.h"

namespace stickworks {

/// The broken UFO: its board shows the screws that the next planet costs, its button asks the player to go, and once
/// that is paid for it plays the cinematic that ends the run. It goes on being stepped while that plays.
class UFOStationSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void SystemSetupBeforeStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void RenewUFOScrewUI();
    void JudgeButtonPush(Vector3 touchPos);
    void UFOButtonPush(UFOStationComponent& station);
    void UFOFire();

    /// Fixed at the start of the run, since the loop count rises before the run ends.
    int currentLoopRequireScrew = -1;
    UFOStationComponent* pushedUFOStation = nullptr;
    Button3DComponent* pushedButton = nullptr;
    /// From the activation on.
    std::optional<LoopCinematic> cinematic;
};

}  // namespace stickworks
