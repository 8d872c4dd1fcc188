#pragma once

#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// The riders' own work clip is the whole show.
class GeneratorFunc_Bicycle : public AGeneratorFunc {
public:
    void PlayWorkAnimation(PowerGeneratorComponent&, float, GameEvent&) const override {}
};

}  // namespace stickworks
