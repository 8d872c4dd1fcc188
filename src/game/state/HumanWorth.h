#pragma once

#include <cstdint>
#include <vector>

namespace stickworks {

struct MergeAbleCharacterType;

/// The fewest humans, of levels up to a limit, who are together worth so many of the first level. The best come first.
std::vector<const MergeAbleCharacterType*> FewestHumansWorth(std::int64_t worth, int levelLimit);

}  // namespace stickworks
