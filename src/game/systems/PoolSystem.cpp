/*
 * Serves spawns from one list per template, reusing an inactive entity before making a new one.
 * Its handler for removals deactivates the scene object, and that inactive state is what marks an
 * entity as free.
 */
#include "game/systems/PoolSystem.h"

#include "game/state/GameEvent.h"
#include "game/systems/GameFunction.h"

namespace stickworks {

void PoolSystem::SetupEvents() {
    gameFunction->onSpawnEntityFromPool = std::bind_front(&PoolSystem::OnSpawnEntityFromPool, this);
    gameEvent->onRemovedEntity.Add([](Entity& entity) { entity.sceneObject.SetActive(false); });
}

Entity& PoolSystem::OnSpawnEntityFromPool(const Template* template_) {
    for (const Pooled& pooled : pool[template_]) {
        if (pooled.object->IsActiveSelf()) continue;
        // A copy: what wakes up with it may spawn too, and so move the list.
        Entity& entity = *pooled.entity;
        entity.sceneObject.SetActive(true);
        return entity;
    }
    Entity& made = GameFunction::DefaultSpawnEntity(template_);
    pool[template_].push_back({&made, &made.sceneObject});
    return made;
}

void PoolSystem::RemoveAllEntity() {
    // The pool is emptied before the walk, so a handler that spawns during the removals fills new
    // lists and not the ones being walked.
    for (const auto& [template_, entities] : std::exchange(pool.elementList, {})) {
        for (const Pooled& pooled : entities) {
            gameEvent->onRemovedEntity(*pooled.entity);
            pooled.entity->sceneObject.Destroy();
        }
    }
}

}  // namespace stickworks
