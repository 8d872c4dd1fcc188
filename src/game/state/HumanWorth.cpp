/*
 * Splits a worth greedily from the highest level down, a human of level n counting for 2^n: 13
 * with limit 2 gives three of level 2, none of level 1 and one of level 0.
 */
#include "game/state/HumanWorth.h"

#include "game/state/Singleton.h"

namespace stickworks {

std::vector<const MergeAbleCharacterType*> FewestHumansWorth(std::int64_t worth, int levelLimit) {
    std::vector<const MergeAbleCharacterType*> humans;
    for (int level = levelLimit; level >= 0; --level) {
        const std::int64_t unit = std::int64_t{1} << level;
        humans.insert(humans.end(), worth / unit, Resources().stickManMergeAbleTypes[level]);
        worth %= unit;
    }
    return humans;
}

}  // namespace stickworks
