#pragma once

#include <vector>

#include "framework/util/SeriarizableDictionary.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

class Entity;
class SceneObject;
class Template;

/// Keeps every entity that a run has spawned, and hands an inactive one out again before it makes a new one.
class PoolSystem : public AGameSystem {
public:
    void SetupEvents() override;

    /// Removes and destroys everything that it has made.
    void RemoveAllEntity();

private:
    /// An entity with its object beside it: a spawn looks through the objects of a template for one that is not
    /// active, and need not read each entity first to find its object.
    struct Pooled {
        Entity* entity = nullptr;
        const SceneObject* object = nullptr;
    };

    Entity& OnSpawnEntityFromPool(const Template* template_);

    SeriarizableDictionary<const Template*, std::vector<Pooled>> pool;
};

}  // namespace stickworks
