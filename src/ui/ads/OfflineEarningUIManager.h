#pragma once

#include "game/state/SharedRecords.h"
#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/IUseWindow.h"

namespace stickworks {

struct OfflineEarningUI;

/// Shows what was earned while the player was away, and passes on how he takes it: as it is, or multiplied for an
/// advertisement. A window that the game closes for him counts as the former.
class OfflineEarningUIManager : public AButtonSubManager, public IUseWindow {
public:
    void SetupEvent() override;
    void SetupButtonListeners() override;
    void WindowForceActivate(bool isActive) override;

private:
    OfflineEarningUI& View() const;
    void OpenOfflineEarningUI();
    void CloseOfflineEarningUI(OfflineEarningInfo::RewardType choice);
    void RenewCollectButton();
};

}  // namespace stickworks
