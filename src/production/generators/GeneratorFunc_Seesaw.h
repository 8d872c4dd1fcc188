#pragma once

#include "engine/core/Math.h"
#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// Rocks the beam, its only part, at a rate set by both riders. Short of riders, it sinks to one side.
class GeneratorFunc_Seesaw : public AGeneratorFunc {
public:
    static constexpr float MAX_TILT = 20;
    static inline const Quaternion SEESAW_INITLOCALROTATE = Euler(0, 0, -MAX_TILT);

    void PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent& gameEvent) const override;
};

}  // namespace stickworks
