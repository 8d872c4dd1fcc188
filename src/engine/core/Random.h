#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace stickworks {

/// A small generator whose draws depend on the seed alone, on every platform and library version.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A whole number from `min` up to but not including `end`; `min` when there is none.
    int Integer(int min, int end);
    /// Each axis between that of `min` and that of `max`.
    Vector3 InBox(const Vector3& min, const Vector3& max);

    /// One element of a list that is not empty.
    const auto& Pick(const auto& list) { return list[Integer(0, static_cast<int>(std::ssize(list)))]; }

private:
    std::uint32_t Next();

    std::uint64_t state;
};

}  // namespace stickworks
