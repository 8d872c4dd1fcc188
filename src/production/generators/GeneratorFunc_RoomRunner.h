#pragma once

#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// The runners' own work clip is the whole show.
class GeneratorFunc_RoomRunner : public AGeneratorFunc {
public:
    void PlayWorkAnimation(PowerGeneratorComponent&, float, GameEvent&) const override {}
};

}  // namespace stickworks
