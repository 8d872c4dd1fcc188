/*
 * Each draw moves one 64-bit state on and scrambles it into 32 bits, so the order of the calls
 * decides what each of them gets.
 */
#include "engine/core/Random.h"

namespace stickworks {

float Random::Value() {
    // Dropping 8 bits leaves 24, which a float holds exactly.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

int Random::Integer(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // With min 2 and end 5, a draw of 0x80000000 gives 2 + 1 = 3, as half of the span of 3 is cut
    // to 1.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

Vector3 Random::InBox(const Vector3& min, const Vector3& max) {
    // Braces fix the order of the three draws.
    return {Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

// SplitMix64.
std::uint32_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

}  // namespace stickworks
