#pragma once

#include <type_traits>

namespace stickworks {

/// Classes in a fixed order. They need only be declared.
template <class... Types>
struct TypeList {
    static constexpr int COUNT = sizeof...(Types);

    template <class T>
    static constexpr int IndexOf() {
        static_assert((std::is_same_v<T, Types> || ...), "The class is not in the list.");
        constexpr bool MATCHES[] = {std::is_same_v<T, Types>...};
        int index = 0;
        while (!MATCHES[index]) ++index;
        return index;
    }
};

}  // namespace stickworks
