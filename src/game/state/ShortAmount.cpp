/*
 * Shortens amounts for display and settles payments by the same texts, so a change to the rounding
 * here also changes which prices can be paid.
 */
#include "game/state/ShortAmount.h"

#include <cmath>

#include <fmt/format.h>

namespace stickworks {
namespace {

std::string WithUnit(float number) {
    const bool millions = number >= 1e6f;
    // Counts tenths of the unit: 1250 gives 12.5, which rounds to the even 12 and reads 1.2K.
    const float tenths = std::nearbyint(number / (millions ? 1e5f : 100.f));
    return fmt::format("{:.1f}{}", tenths / 10, millions ? 'M' : 'K');
}

}  // namespace

std::string ShortAmount(int number) {
    return number < 1000 ? std::to_string(number) : WithUnit(static_cast<float>(number));
}

std::string ShortAmount(float number) {
    const auto rounded = static_cast<float>(std::round(number * 100.0) / 100);
    return rounded < 1000 ? fmt::format("{}", rounded) : WithUnit(rounded);
}

bool CanAfford(int balance, int price) {
    // A balance of 1160 pays 1240, as both read 1.2K; Pay then takes only the 1160.
    return balance >= price || ShortAmount(balance) == ShortAmount(price);
}

std::optional<int> Pay(int& balance, int price) {
    if (!CanAfford(balance, price)) return std::nullopt;
    const int taken = std::min(balance, price);
    balance -= taken;
    return taken;
}

}  // namespace stickworks
