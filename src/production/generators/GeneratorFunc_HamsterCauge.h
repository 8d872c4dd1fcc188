#pragma once

#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// Turns each wheel under its runner. The wheels are the first renderers, one a seat, with their axles along their y.
class GeneratorFunc_HamsterCauge : public AGeneratorFunc {
public:
    explicit GeneratorFunc_HamsterCauge(float rotateSpeed) : hamsterCaugeRotateSpeed(rotateSpeed) {}

    void PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent& gameEvent) const override;

private:
    /// Degrees a second for each unit of the runner's speed.
    float hamsterCaugeRotateSpeed;
};

}  // namespace stickworks
