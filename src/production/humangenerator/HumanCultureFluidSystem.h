#pragma once

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

struct MergeAbleCharacterType;

/// Keeps the culture tanks: turns the ring of figures that float in each, and makes a figure for whoever asks the bus.
class HumanCultureFluidSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    RagdollHumanComponent& GetRagdollHuman(HumanCultureFluidComponent& parentFluid);
    RagdollHumanComponent& SpawnRagdollHuman(const MergeAbleCharacterType& characterType);
};

}  // namespace stickworks
