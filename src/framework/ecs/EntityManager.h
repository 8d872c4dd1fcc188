#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/ecs/ComponentChunk.h"
#include "framework/ecs/TypeList.h"

namespace stickworks {

/// Sorts the entities of a run into their groups and answers the systems' queries. Every query walks the active
/// records of one group in the order of their indexes. The run's MasterSystem owns it.
class EntityManager {
public:
    /// The groups in the order of their slots.
    template <class... Groups>
    explicit EntityManager(TypeList<Groups...>) {
        static_assert(sizeof...(Groups) <= Entity::MAX_GROUPS);
        (componentChunks.push_back(std::make_unique<ComponentChunk<Groups>>()), ...);
    }

    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    void OnDestroy();

    template <class Group>
    void Foreach(auto&& visit) const {
        static_cast<ComponentChunk<Group>&>(*componentChunks[Group::SLOT]).Foreach(visit);
    }

    template <class Group>
    int Count(auto&& counts) const {
        int count = 0;
        Foreach<Group>([&](Group& record) { count += counts(record) ? 1 : 0; });
        return count;
    }

    /// The largest value, and at least 0.
    template <class Group>
    int Max(auto&& valueOf) const {
        int max = 0;
        Foreach<Group>([&](Group& record) { max = std::max<int>(max, valueOf(record)); });
        return max;
    }

    /// Null when the group is empty.
    template <class Group>
    Entity* GetFirst() const {
        Entity* first = nullptr;
        Foreach<Group>([&](Group& record) { first = first ? first : record.entity; });
        return first;
    }

    /// Up to `getNum` records with large values, not always the largest: each later record replaces the first one
    /// picked that is below it.
    template <class Group>
    std::vector<Group*> GetMax(auto&& valueOf, int getNum) const {
        std::vector<Group*> picked;
        Foreach<Group>([&](Group& record) {
            if (std::ssize(picked) < getNum) return picked.push_back(&record);
            const auto lower = std::ranges::find_if(picked, [&](Group* p) { return valueOf(*p) < valueOf(record); });
            if (lower != picked.end()) *lower = &record;
        });
        return picked;
    }

private:
    std::vector<std::unique_ptr<IComponentChunk>> componentChunks;
};

}  // namespace stickworks
