#pragma once

#include "spin/AGameManager.h"
#include "spin/SpinGameEvent.h"

namespace stickworks {

/// Counts the figures that fall into the cup onto the amount of the hand-over record, which the window pays.
class CupManager : public AGameManager {
public:
    static constexpr const char* AMOUNT_FORMAT = "x{}";

    CupManager(SpinStage& spinStage, SpinGameEvent& spinGameEvent);

private:
    void OnTriggerEnter(Cup& cup, Collider& collider);
    void ShowAmount();

    SpinGameEvent& spinGameEvent;
};

}  // namespace stickworks
