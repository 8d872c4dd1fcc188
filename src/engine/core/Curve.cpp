/*
 * Builds and samples curves made of cubic Hermite pieces. Each piece uses the out-slope of its
 * left key and the in-slope of its right key, so a key may bend differently on its two sides.
 */
#include "engine/core/Curve.h"

namespace stickworks {

Curve Curve::Lines(const std::vector<Vector2>& points) {
    Curve curve;
    for (const Vector2& point : points) {
        Key key{point.x, point.y};
        if (!curve.keys.empty()) {
            Key& before = curve.keys.back();
            // Both ends of a piece get the slope of the line between them, which makes the cubic
            // straight: (0, 0) to (2, 4) gives 2, and time 0.5 evaluates to 1.
            before.outSlope = key.inSlope = (key.value - before.value) / (key.time - before.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the span below is above zero even where
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float rest = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

}  // namespace stickworks
