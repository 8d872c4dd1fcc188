#pragma once

#include <optional>
#include <string>

namespace stickworks {

/// An amount as the player reads it: 999, 1.2K, 3.5M. Halves round to even, and there is no larger unit.
std::string ShortAmount(int number);
/// The same, with up to two decimals below a thousand.
std::string ShortAmount(float number);

/// A balance pays a price if it covers it or reads the same: the player is never refused what looks affordable.
bool CanAfford(int balance, int price);
/// Takes a price from a balance that can afford it, down to 0 at most, and gives what was taken.
std::optional<int> Pay(int& balance, int price);

}  // namespace stickworks
