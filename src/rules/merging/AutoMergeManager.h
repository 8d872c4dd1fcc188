#pragma once

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

/// Starts every merge: it picks the pair for the merge button, and slides one human onto the other. The MergeSystem
/// takes over when they meet.
class AutoMergeManager : public ASystemSubManager {
public:
    void SetupEvent() override;

private:
    void AutoMerge();
    void AnimatedMerge(MergeAbleComponent& selectedCharacter, MergeAbleComponent& targetCharacter);
    Routine AutoMergeEffectIE(MergeAbleComponent* moving, MergeAbleComponent* target);
};

}  // namespace stickworks
