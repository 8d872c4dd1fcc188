/*
 * Rotates the wheel of each seat whose human is at work, in proportion to his speed; the others
 * stand still.
 */
#include "production/generators/GeneratorFunc_HamsterCauge.h"

#include "engine/render/Renderer.h"
#include "production/generators/Driving.h"

namespace stickworks {

void GeneratorFunc_HamsterCauge::PlayWorkAnimation(PowerGeneratorComponent& generator, float deltaTime,
                                                   GameEvent&) const {
    // The direction depends on the generator's heading: at 270 degrees the wheels turn about -UP,
    // at 90, or exactly 180, about UP.
    const Vector3 axle = EulerAngles(generator.owner->transform.Rotation()).y > 180 ? -UP : UP;
    for (int seat = 0; seat < CountOf(generator.workers); ++seat) {
        if (const WorkerComponent* human = WorkingHuman(generator, seat)) {
            generator.renderers[seat]->GetTransform().RotateLocal(axle,
                                                                  hamsterCaugeRotateSpeed * human->speed * deltaTime);
        }
    }
}

}  // namespace stickworks
