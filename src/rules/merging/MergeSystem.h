#pragma once

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Replaces two humans of one level, who have met, by one of the next level.
class MergeSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void SelectMergeAbleCharacter(WorkerComponent& worker);
    /// The new human takes the place of the second.
    void Merge(MergeAbleComponent& character1, MergeAbleComponent& character2);
};

}  // namespace stickworks
