#pragma once

#include <functional>
#include <vector>

#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Steps the routines that the systems hand over, once a frame and the newest first. It never cancels one; those that
/// are still running when the run ends are abandoned with it.
class TweenSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Calls the function at every step with the share of the time that has passed: 0 at first, exactly 1 at last.
    static Routine Tween(float tweenTime, std::function<void(float)> tweenFunction);
    static Routine Delay(float waitTime, std::function<void()> delayedFunction);
    static Routine WaitTime(float waitTime);

    /// The length of the present frame.
    static float TimeInFrame();

private:
    std::vector<Routine> enumerators;
};

}  // namespace stickworks
