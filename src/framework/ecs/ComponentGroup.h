#pragma once

#include <type_traits>

#include "framework/ecs/Entity.h"

namespace stickworks {

/// An entity's record in a group. A group class also gives its `SLOT`, the `TARGET_BITS` that an entity must carry to
/// get a record, and `Init(Entity&)`, which fills the record each time that an entity joins.
struct ComponentGroup {
    Entity* entity = nullptr;
    bool isActivated = true;
};

/// The usual group: every entity that carries T1, with its other components where it has them.
template <class T1, class T2 = void, class T3 = void, class T4 = void>
struct ComponentGroupOf : ComponentGroup {
    static constexpr std::uint64_t TARGET_BITS = Entity::BIT<T1>;

    T1* data1 = nullptr;
    T2* data2 = nullptr;
    T3* data3 = nullptr;
    T4* data4 = nullptr;

    void Init(Entity& joined) {
        Fetch(joined, data1);
        Fetch(joined, data2);
        Fetch(joined, data3);
        Fetch(joined, data4);
    }

private:
    template <class T>
    static void Fetch(const Entity& from, T*& field) {
        if constexpr (!std::is_void_v<T>) field = from.GetComponent<T>();
    }
};

}  // namespace stickworks
