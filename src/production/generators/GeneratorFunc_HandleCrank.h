#pragma once

#include "game/data/AGeneratorFunc.h"

namespace stickworks {

class Transform;

/// Points each crank at its human's right hand, and keeps its lamp lit while he works.
class GeneratorFunc_HandleCrank : public AGeneratorFunc {
public:
    /// The parts of each seat. The pivot and the grip have the same parent. The flag carries the light, and is turned
    /// about while that is on.
    enum SeatPart { CRANK, HOUSING, PIVOT, GRIP, FLAG, GLOW, SPARKS, ANIMATIONOBJECT_GROUPLENGTH };

    static constexpr float HANDLE_INITROTATEION_X = 240;
    /// The crank's turn about x when its grip is at the top.
    static constexpr float UPRIGHT_ANGLE = HANDLE_INITROTATEION_X - 90;
    static constexpr float LIGHTRANGE = 1.25f;

    void SetupGenerator(PowerGeneratorComponent& generator) const override;
    void PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent& gameEvent) const override;
    void OnWorkerHoldUp(GameEvent& gameEvent, PowerGeneratorComponent& generator, WorkerComponent&) const override;
    void OnWorkerPutGenerator(GameEvent& gameEvent, PowerGeneratorComponent& generator,
                              WorkerComponent&) const override;

private:
    static Transform& PartOf(const PowerGeneratorComponent& generator, int seat, SeatPart part);
    static void ChangeCrankGeneratingEffect(const PowerGeneratorComponent& generator, int seat, bool isActive);
};

}  // namespace stickworks
