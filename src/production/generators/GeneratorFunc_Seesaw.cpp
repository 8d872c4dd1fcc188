/*
 * Advances a phase held in loopTime and tilts the beam by its sine, or lowers it to its resting
 * side when riders are too few.
 */
#include "production/generators/GeneratorFunc_Seesaw.h"

#include "production/generators/Driving.h"

namespace stickworks {

void GeneratorFunc_Seesaw::PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime, GameEvent&) const {
    for (const WorkerComponent* human : generator.workers) {
        // A single rider in this state halts both the beam and its phase.
        if (human && human->state == WorkerComponent::State::Effect) return;
    }
    const bool wraps = generator.loopTime >= generator.maxLoopTime;
    // The wrapping step adds no time. The motion joins up without a jump if maxLoopTime is a
    // multiple of 2 * PI.
    generator.loopTime += wraps ? -generator.maxLoopTime : generator.currentWholeWorkSpeed * deltaTime;

    Transform& beam = *generator.animationObjects[0];
    if (generator.currentWorkHumanNum < generator.minimumRequireHuman) {
        beam.SetLocalRotation(Lerp(beam.LocalRotation(), SEESAW_INITLOCALROTATE, deltaTime));
    } else {
        // Covers half the remaining angle in each call, which softens the return from rest.
        beam.SetLocalRotation(Lerp(beam.LocalRotation(), Euler(0, 0, std::sin(generator.loopTime) * MAX_TILT), 0.5f));
    }
}

}  // namespace stickworks
