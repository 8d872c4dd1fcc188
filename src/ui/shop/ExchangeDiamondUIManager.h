#pragma once

#include "game/systems/AGameSystem.h"
#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

/// Keeps the cover on the shop's exchange of diamonds until it is of use: from the second planet on, or once a skin
/// has been had.
class ExchangeDiamondUIManager : public AUISystemSubManager, public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;

    /// As the save has it: a later planet, or a skin that has been had.
    static bool IsUnlocked();

private:
    void SetLocked(bool locked);
};

}  // namespace stickworks
