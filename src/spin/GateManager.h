#pragma once

#include <vector>

#include "spin/AGameManager.h"
#include "spin/SpinGameEvent.h"

namespace stickworks {

class Template;

/// Puts up the gates with their drawn multipliers, slides the moving ones, and passes on their contacts. A gate
/// multiplies once: whatever touches it takes it down.
class GateManager : public AGameManager {
public:
    GateManager(SpinStage& spinStage, SpinGameEvent& spinGameEvent);

    void OnUpdate(float deltaTime) override;

    const std::vector<Gate*>& Gates() const { return gates; }

private:
    Gate& PutUp(const Template& template_, const Transform& place, int muiltiplier);
    void OnGateTriggerEnter(Gate& gate, Collider& collider);

    SpinGameEvent& spinGameEvent;
    std::vector<Gate*> gates;
    std::vector<GateMovement*> movementGates;
};

}  // namespace stickworks
