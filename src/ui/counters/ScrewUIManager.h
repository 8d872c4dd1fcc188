#pragma once

#include <vector>

#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

struct ScrewGetEffectComponent;
struct ShipComponent;

/// Keeps the screw counter, and flies a ship's screws to it. They are granted when they arrive.
class ScrewUIManager : public AUISystemSubManager,
                       public IUpdateSystemSubManager,
                       public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;

private:
    void ScrewUIActivate(bool isActive);
    void RenewScrewText();
    void SpawnScrewEffect(ShipComponent& shipComponent);
    void Arrive(ScrewGetEffectComponent& effect);
    void LandAllScrews();

    /// Those in flight, the oldest first.
    std::vector<ScrewGetEffectComponent*> screwGetEffectComponents;
    /// The loop has begun, and the manager is no longer stepped.
    bool isRunEnding = false;
};

}  // namespace stickworks
