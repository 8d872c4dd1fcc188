#pragma once

#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// Keeps each pump's handle at the height of its human's hands. Its parts are the handles, one a seat.
class GeneratorFunc_Pump : public AGeneratorFunc {
public:
    void PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent& gameEvent) const override;
};

}  // namespace stickworks
