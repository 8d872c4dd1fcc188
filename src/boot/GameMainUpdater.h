#pragma once

#include "engine/scene/Script.h"
#include "game/systems/MasterSystem.h"

namespace stickworks {

/// Steps a run once a frame. GameMain keeps it disabled while there is no run to step.
class GameMainUpdater : public Script {
public:
    MasterSystem* masterSystem = nullptr;

protected:
    void OnFrame(float deltaTime) override { masterSystem->OnUpdate(deltaTime); }
};

}  // namespace stickworks
