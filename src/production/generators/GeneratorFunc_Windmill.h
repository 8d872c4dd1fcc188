#pragma once

#include "engine/core/Math.h"
#include "game/data/AGeneratorFunc.h"

namespace stickworks {

/// Spins the rotor as the humans fan it, and moves each fan between its holder and the hand of whoever takes the seat.
/// Its first part is the rotor. Three follow for each seat: the fan, its holder, which is raised while the wind blows,
/// and the wind's particles.
class GeneratorFunc_Windmill : public AGeneratorFunc {
public:
    /// The pose of a fan in its holder.
    static constexpr Vector3 FANINITPUTLOCALPOS{0, 0, 1.145f};
    static inline const Quaternion FANINITPUTLOCALROT = Euler(-90, 0, 0);
    /// The pose of a fan in a hand.
    static constexpr Vector3 HANDLELOCALPOS{-0.034f, 0.034f, 0.32f};
    static inline const Quaternion HANDLELOCALROTATION = Euler(-44.4f, -100, 97);

    void SetupGenerator(PowerGeneratorComponent& generator) const override;
    void PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent& gameEvent) const override;
    void OnWorkerHoldUp(GameEvent& gameEvent, PowerGeneratorComponent& generator, WorkerComponent&) const override;
    void OnWorkerPutGenerator(GameEvent& gameEvent, PowerGeneratorComponent& generator,
                              WorkerComponent&) const override;
};

}  // namespace stickworks
