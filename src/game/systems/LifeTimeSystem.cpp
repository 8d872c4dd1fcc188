/*
 * Adds each frame's time to the enabled lifetime components, and raises onRemovedEntity for the
 * owner once the count has reached the lifetime.
 */
#include "game/systems/LifeTimeSystem.h"

#include "framework/ecs/EntityManager.h"
#include "game/components/EffectComponents.h"
#include "game/state/GameEvent.h"

namespace stickworks {

void LifeTimeSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<LifeTimeGroup>([&](LifeTimeGroup& group) {
        LifeTimeComponent& life = *group.lifeTimeComponent;
        if (!life.enabled) return;
        life.timeCount += deltaTime;
        if (life.timeCount >= life.lifetime) gameEvent->onRemovedEntity(*life.owner);
    });
}

}  // namespace stickworks
