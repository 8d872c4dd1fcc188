#pragma once

#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// Points each crank of a belt module at its human's left hand. Each seat has four parts: the crank, whose arm lies
/// along its z, and three points with one parent: the arm's tip at rest, the pivot and the grip.
class GeneratorFunc_ConveyorHandle : public AGeneratorFunc {
public:
    void SetupGenerator(PowerGeneratorComponent& generator) const override;
    void PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent& gameEvent) const override;
};

}  // namespace stickworks
