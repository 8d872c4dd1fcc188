#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

/// A value over time: cubic pieces between keys, level before the first key and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// In order of time. A curve without keys is 0 everywhere.
    std::vector<Key> keys;

    /// Straight lines through (time, value) points.
    static Curve Lines(const std::vector<Vector2>& points);

    float Evaluate(float time) const;
};

}  // namespace stickworks
