#pragma once

#include <vector>

#include "engine/core/Random.h"

namespace stickworks {

template <class T>
struct GachaItem {
    float rate = 0;
    T getItem{};
};

/// A choice by weight.
template <class T>
struct Gacha {
    std::vector<GachaItem<T>> rateDict;

    /// A default T when there is nothing to choose from.
    T Choose(Random& random) const { return At(random.Value()); }

    /// The first item whose running total reaches a share of all the weight.
    T At(float share) const {
        float sum = 0;
        for (const auto& item : rateDict) sum += item.rate;
        float total = 0;
        for (const auto& item : rateDict) {
            total += item.rate;
            if (share * sum <= total) return item.getItem;
        }
        return rateDict.empty() ? T{} : rateDict.back().getItem;
    }
};

}  // namespace stickworks
