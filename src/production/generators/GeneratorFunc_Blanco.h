#pragma once

#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// The swings: the higher a human's level, the wider his goes. Each seat has two parts, its swing and a holder whose
/// local x is the swing's phase in radians.
class GeneratorFunc_Blanco : public AGeneratorFunc {
public:
    void PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent& gameEvent) const override;
};

}  // namespace stickworks
