#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/SpeedTricks.h"

namespace stickworks {

/// A list of things that it does not own, in the order in which they joined. Members may join and leave while it is
/// walked: those that left are skipped, and those that joined wait for the next walk.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (walks == 0 && members.size() > 2 * places.size()) CloseGaps();
        if (places.try_emplace(&member, members.size()).second) members.push_back(&member);
    }

    void Remove(T& member) {
        if (const auto place = places.extract(&member)) members[place.mapped()] = nullptr;
    }

    void ForEach(auto&& visit) {
        ++walks;
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
        --walks;
    }

    /// The same, for long walks over members that are seldom in the cache: each member is asked of the memory a few
    /// visits ahead of its own.
    void ForEachFetchingAhead(auto&& visit) {
        constexpr std::size_t AHEAD = 2;
        const bool fetches = speedTricks.fetchAhead;
        ++walks;
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (fetches && i + AHEAD < count && members[i + AHEAD]) Prefetch(*members[i + AHEAD]);
            if (members[i]) visit(*members[i]);
        }
        --walks;
    }

    std::size_t Count() const { return places.size(); }

private:
    static void Prefetch(const T& member) {
        const char* const first = reinterpret_cast<const char*>(&member);
        for (std::size_t line = 0; line < sizeof(T); line += 64) __builtin_prefetch(first + line);
    }

    void CloseGaps() {
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) places[members[i]] = i;
    }

    std::vector<T*> members;
    std::unordered_map<T*, std::size_t> places;
    int walks = 0;
};

}  // namespace stickworks
