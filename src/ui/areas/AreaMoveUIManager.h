#pragma once

#include <vector>

#include "game/state/Enumerations.h"
#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

class AreaInfo;
class Canvas;
struct AreaLockCanvasInfo;

/// Runs the arrows to the neighbouring areas, whose badges say that something waits that way, and the panel that lies
/// over a closed area.
class AreaMoveUIManager : public AButtonSubManager, public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;

private:
    void ShowArrows();
    void ForceArrows(ForceMode mode);
    void RenewBadges();
    bool IsAnythingWaiting(const AreaInfo* first, AreaInfo* AreaInfo::*onward) const;

    AreaLockCanvasInfo& LockPanel() const;
    void OnAreaChangeStart(AreaInfo& nextAreaInfo);
    void OnAreaUnlock();
    void SetAreaLockUI();
    void SetLockButtonUsable(bool usable);
    void SetAreaLockUIActivate(bool isActive);
    /// The signs and bubbles of a closed area would peek out around the panel's card: they wait until it opens.
    void HideSignsOf(const AreaInfo& area);
    void ShowHiddenSigns();
    Routine UnlockEffect();
    Routine FadeLockPanel(bool isActive, float time);

    /// A fade leaves the panel alone once a later one has begun.
    int latestFade = 0;
    std::vector<Canvas*> hiddenSigns;
};

}  // namespace stickworks
