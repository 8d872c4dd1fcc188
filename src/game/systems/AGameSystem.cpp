/*
 * Sends a routine over the bus together with the system that starts it.
 */
#include "game/systems/AGameSystem.h"

#include "game/state/GameEvent.h"

namespace stickworks {

void AGameSystem::StartTween(Routine routine) {
    gameEvent->onTweenActivate(this, std::move(routine));
}

}  // namespace stickworks
