#pragma once

#include <algorithm>
#include <iterator>

namespace stickworks {

inline int CountOf(const auto& list) {
    return static_cast<int>(std::ssize(list));
}

/// -1 when it is absent.
int IndexOf(const auto& list, const auto& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool Contains(const auto& list, const auto& element) {
    return IndexOf(list, element) >= 0;
}

/// The element at an index, or at the nearer end of a list that is not empty.
auto& ClampedAt(auto& list, int index) {
    return list[std::clamp(index, 0, CountOf(list) - 1)];
}

}  // namespace stickworks
