/*
 * Sums the push of the settled humans, turns the generator about the world's vertical by it, and
 * raises an event when the degrees turned reach a full round.
 */
#include "production/generators/GeneratorFunc_RotateFurnace.h"

#include "game/state/GameEvent.h"
#include "production/generators/Driving.h"

namespace stickworks {

void GeneratorFunc_RotateFurnace::PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime,
                                                    GameEvent& gameEvent) const {
    float push = 0;
    for (const WorkerComponent* human : generator.workers) {
        if (!human || !human->IsSettled()) continue;
        // His seat may have moved on while he was gliding to it.
        human->owner->transform.SetLocalPosition({});
        human->owner->transform.SetLocalRotation({});
        push += human->speed * SPEED_FIX * human->baseAnimationSpeed;
    }

    const float angle = rotateFurnaceRotateSpeed * push * generator.animationSpeed * deltaTime;
    generator.owner->transform.RotateWorld(UP, angle);
    // Counts the size of the turn, so either direction adds to it.
    generator.rotateCount += std::abs(angle);
    if (generator.rotateCount < OneRoundAngle) return;
    // The excess is dropped: 358 plus a step of 5 raises one event and restarts from 0, not 3.
    generator.rotateCount = 0;
    gameEvent.onRotateFurnace();
}

}  // namespace stickworks
