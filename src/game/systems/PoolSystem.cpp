#include "game/systems/PoolSystem.h"

#include "game/state/GameEvent.h"
#include "game/systems/GameFunction.h"

namespace stickworks {

void PoolSystem::SetupEvents() {
    gameFunction->onSpawnEntityFromPool = std::bind_front(&PoolSystem::OnSpawnEntityFromPool, this);
    gameEvent->onRemovedEntity.Add([](Entity& entity) { entity.sceneObject.SetActive(false); });
}

Entity& PoolSystem::OnSpawnEntityFromPool(const Template* template_) {
    for (Entity* entity : pool[template_]) {
        if (entity->sceneObject.IsActiveSelf()) continue;
        entity->sceneObject.SetActive(true);
        return *entity;
    }
    Entity& made = GameFunction::DefaultSpawnEntity(template_);
    pool[template_].push_back(&made);
    return made;
}

void PoolSystem::RemoveAllEntity() {
    for (const auto& [template_, entities] : std::exchange(pool.elementList, {})) {
        for (Entity* entity : entities) {
            gameEvent->onRemovedEntity(*entity);
            entity->sceneObject.Destroy();
        }
    }
}

}  // namespace stickworks
