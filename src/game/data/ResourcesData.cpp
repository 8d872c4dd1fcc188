/*
 * Looks up human levels and generator kinds in the loaded tables by linear search.
 */
#include "game/data/ResourcesData.h"

#include "engine/core/FatalError.h"
#include "framework/util/Lists.h"

namespace stickworks {

int ResourcesData::GetIndexOfStickManLevel(const MergeAbleCharacterType* characterType) const {
    return IndexOf(stickManMergeAbleTypes, characterType);
}

const MergeAbleCharacterType* ResourcesData::GetNextLevelOfStickMan(const MergeAbleCharacterType* characterType) const {
    // With 10 levels, index 9 gives 10 and so null. A type that is no level has index -1, which
    // leads to the first level.
    const int next = GetIndexOfStickManLevel(characterType) + 1;
    return next < CountOf(stickManMergeAbleTypes) ? stickManMergeAbleTypes[next] : nullptr;
}

const GeneratorType& ResourcesData::GetGeneratorType(const std::string& generatorName) const {
    const auto found = std::ranges::find(implementedGenerators, generatorName, &GeneratorType::generatorName);
    if (found == implementedGenerators.end()) throw FatalError("There is no generator kind \"{}\".", generatorName);
    // The list holds pointers, so the iterator is dereferenced twice; the reference is to the
    // shared record, not a copy.
    return **found;
}

}  // namespace stickworks
