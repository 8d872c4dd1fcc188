#pragma once

#include <vector>

#include "framework/util/SeriarizableDictionary.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

class Entity;
class Template;

/// Keeps every entity that a run has spawned, and hands an inactive one out again before it makes a new one.
class PoolSystem : public AGameSystem {
public:
    void SetupEvents() override;

    /// Removes and destroys everything that it has made.
    void RemoveAllEntity();

private:
    Entity& OnSpawnEntityFromPool(const Template* template_);

    SeriarizableDictionary<const Template*, std::vector<Entity*>> pool;
};

}  // namespace stickworks
