#pragma once

#include <deque>
#include <vector>

#include "framework/ecs/ComponentGroup.h"

namespace stickworks {

class IComponentChunk {
public:
    virtual ~IComponentChunk() = default;

    /// Gives the entity a record, if it carries what the group asks for.
    virtual void AddEntity(Entity& entity) = 0;
    /// Deactivates the entity's record, if it has one.
    virtual void RemoveEntity(Entity& entity) = 0;
    /// Forgets every record.
    virtual void OnDestroy() = 0;
};

/// The records of one group. They never move and are never removed: a deactivated one is reused, last freed first.
template <class Group>
class ComponentChunk final : public IComponentChunk {
public:
    void AddEntity(Entity& entity) override {
        if (!Matches(entity)) return;
        std::uint32_t& index = entity.groupIds[Group::SLOT];
        if (bannedIndex.empty()) {
            index = static_cast<std::uint32_t>(groups.size());
            groups.emplace_back();
        } else {
            index = bannedIndex.back();
            bannedIndex.pop_back();
        }
        Group& record = groups[index];
        record.entity = &entity;
        record.isActivated = true;
        record.Init(entity);
    }

    void RemoveEntity(Entity& entity) override {
        const std::uint32_t index = entity.groupIds[Group::SLOT];
        if (!Matches(entity) || index >= groups.size()) return;
        Group& record = groups[index];
        if (!record.isActivated || record.entity != &entity) return;
        record.isActivated = false;
        bannedIndex.push_back(index);
    }

    void OnDestroy() override {
        groups.clear();
        bannedIndex.clear();
    }

    /// A record that is deactivated before the walk reaches it is skipped; one that is appended is not reached.
    void Foreach(auto&& visit) {
        for (std::size_t i = 0, count = groups.size(); i < count; ++i) {
            if (groups[i].isActivated) visit(groups[i]);
        }
    }

private:
    static bool Matches(const Entity& entity) { return (entity.bits & Group::TARGET_BITS) == Group::TARGET_BITS; }

    std::deque<Group> groups;
    std::vector<std::uint32_t> bannedIndex;
};

}  // namespace stickworks
