#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/SceneObject.h"

namespace stickworks {

class Entity;

/// Base of every component record. A component class gives its place in an entity as `static constexpr int ID`.
struct IComponent {
    virtual ~IComponent() = default;

    Entity* owner = nullptr;
};

/// A scene object as the systems see it: at most one record of each component class. The object's EntityComponent
/// owns it and the records.
class Entity {
public:
    /// As many as the mask has bits.
    static constexpr int MAX_COMPONENTS = 64;
    static constexpr int MAX_GROUPS = 32;

    explicit Entity(SceneObject& sceneObject) : sceneObject(sceneObject), transform(sceneObject.transform) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    SceneObject& sceneObject;
    Transform& transform;
    /// One bit for each component class that it carries.
    std::uint64_t bits = 0;
    /// For each group's slot, the index of its record in that group's chunk.
    std::array<std::uint32_t, MAX_GROUPS> groupIds{};

    template <class T>
    static constexpr std::uint64_t BIT = std::uint64_t{1} << T::ID;

    template <class T>
    void AddComponent(T& component) {
        components[T::ID] = &component;
        bits |= BIT<T>;
        component.owner = this;
    }

    /// Null when it carries none.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(components[T::ID]);
    }

private:
    std::array<IComponent*, MAX_COMPONENTS> components{};
};

}  // namespace stickworks
