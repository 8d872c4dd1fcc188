#pragma once

#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/IUseWindow.h"

namespace stickworks {

class AreaInfo;
struct MachineUpgradesUI;
struct ObjectLockComponent;

/// Runs the machine upgrade window and its HUD button. A kind's card is locked until a generator of that kind is open.
class UpgradeButtonManager : public AButtonSubManager, public IUseWindow, public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void OtherSetup() override;
    void SetupAfterLoadSaveData() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;
    void WindowForceActivate(bool isActive) override;

private:
    MachineUpgradesUI& View() const;
    void OnAreaUnlock(AreaInfo& area);
    void UnlockMachineButton(const ObjectLockComponent& lock);
};

}  // namespace stickworks
