#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/ecs/Entity.h"

namespace stickworks {

/// Makes its object an entity, and owns that entity's component records. A pooled object keeps both for good.
class EntityComponent : public Attachment {
public:
    /// A new record with its defaults, for the template to fill.
    template <class T>
    T& Add() {
        auto component = std::make_unique<T>();
        owner->AddComponent(*component);
        return static_cast<T&>(*components.emplace_back(std::move(component)));
    }

    /// Always the same entity.
    Entity& ToEntity() { return *owner; }

    /// Null when the entity carries none.
    template <class T>
    T* GetComponent() const {
        return owner->GetComponent<T>();
    }

protected:
    void OnAttach() override { owner.emplace(Object()); }

private:
    std::optional<Entity> owner;
    std::vector<std::unique_ptr<IComponent>> components;
};

/// The record of a class on a scene object; null when the object is no entity or carries none.
template <class T>
T* ComponentOf(const SceneObject& object) {
    const auto* entity = object.Get<EntityComponent>();
    return entity ? entity->GetComponent<T>() : nullptr;
}

}  // namespace stickworks
