#pragma once

#include <string>

namespace stickworks {

/// An amount as the player reads it: 999, 1.2K, 3.5M. Halves round to even, and there is no larger unit.
std::string ShortAmount(int number);
/// The same, with up to two decimals below a thousand.
std::string ShortAmount(float number);

/// A balance pays a price if it covers it or reads the same: the player is never refused what looks affordable.
bool CanAfford(int balance, int price);

}  // namespace stickworks
