#pragma once

#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

/// Keeps every counter of loop diamonds, and brings in the HUD's at the first launch.
class LoopStoneUIManager : public AUISystemSubManager, public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void SetupAfterLoadSaveData() override { LoopDiamondUIActivate(); }

private:
    void LoopDiamondUIActivate();
    void UnlockLoopDiamond();
    void RenewLoopDiamondText(bool onGet);
};

}  // namespace stickworks
