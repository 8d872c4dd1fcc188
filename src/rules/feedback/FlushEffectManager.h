#pragma once

#include <vector>

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

/// Shows the player what would work: a lock sign glows while its price can be paid, and the drop target under a carried
/// human is outlined.
class FlushEffectManager : public ASystemSubManager, public IUpdateSystemSubManager {
public:
    explicit FlushEffectManager(EntityManager& entityManager) : entityManager(entityManager) {}

    void SetupEvent() override;
    void OtherSetup() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupUnlockEffect();
    void PutTargetEffect(Vector3 touchPos);
    void ResetTargetEffect();

    EntityManager& entityManager;
    std::vector<Renderer*> currentFlushRenderers;
};

}  // namespace stickworks
