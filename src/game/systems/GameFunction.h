#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "framework/ecs/Entity.h"

namespace stickworks {

/// How a run makes its objects.
struct GameFunction {
    /// An active entity of a template, which the caller sets up and then announces with onSpawnedEntity. The pool
    /// system puts its own spawn here; an object from the pool is as it was when it was removed.
    std::function<Entity&(const Template*)> onSpawnEntityFromPool = DefaultSpawnEntity;

    static Entity& DefaultSpawnEntity(const Template* template_);
    /// A plain object of the main scene, which is neither an entity nor pooled.
    static SceneObject& Spawn(const Template* template_, Transform* parent = nullptr);
};

}  // namespace stickworks
