#pragma once

#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// Turns the whole generator, with the humans who push it, and announces every full turn.
class GeneratorFunc_RotateFurnace : public AGeneratorFunc {
public:
    static constexpr float SPEED_FIX = 0.3f;
    static constexpr float OneRoundAngle = 360;

    explicit GeneratorFunc_RotateFurnace(float rotateSpeed) : rotateFurnaceRotateSpeed(rotateSpeed) {}

    void PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent& gameEvent) const override;

private:
    /// Degrees a second for each unit of push.
    float rotateFurnaceRotateSpeed;
};

}  // namespace stickworks
