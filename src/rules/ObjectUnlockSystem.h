#pragma once

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// Keeps locked machines behind their signs, and opens one when its sign is tapped and its price is met. A sign shows
/// a padlock instead of its price while the tutorial or another machine comes first.
class ObjectUnlockSystem : public AGameSystem, public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvents() override;
    void SetupAfterLoadSaveData() override;

private:
    void RenewAllObjectsUnlockAble();
    void OnUnlockInTutorial();
    void Unlock(Vector3 touchPos);
    void Open(ObjectLockComponent& lock);
    Routine UnlockEffectIE(ObjectLockComponent* lock);
    /// Visits the locks that have a sign of their own.
    void ForEachSignedLock(auto&& visit) const;
};

}  // namespace stickworks
