#pragma once

#include <cstdint>
#include <vector>

namespace stickworks {

struct MergeAbleCharacterType;

/// The most humans that a workshop holds, those that a reward still owes among them: more than play ever reaches,
/// and few enough to save and to bring back at every start.
constexpr int MOST_HUMANS = 3000;

/// The fewest humans, of levels up to a limit, who are together worth so many of the first level. The best come first.
std::vector<const MergeAbleCharacterType*> FewestHumansWorth(std::int64_t worth, int levelLimit);

}  // namespace stickworks
