/*
 * Copies the height of each working human's left hand to his pump's handle; without one the handle
 * stays where it was.
 */
#include "production/generators/GeneratorFunc_Pump.h"

#include "production/generators/Driving.h"

namespace stickworks {

void GeneratorFunc_Pump::PlayWorkAnimation(PowerGeneratorComponent& generator, float, GameEvent&) const {
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        const WorkerComponent* human = WorkingHuman(generator, seat);
        if (!human) continue;
        Transform& handle = *generator.animationObjects[seat];
        Vector3 position = handle.Position();
        // Only the world height changes, so the handle stays on its vertical line however the hand
        // moves sideways.
        position.y = human->rigPoints.handLeft->Position().y;
        handle.SetPosition(position);
    }
}

}  // namespace stickworks
