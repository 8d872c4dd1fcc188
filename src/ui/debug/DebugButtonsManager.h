#pragma once

#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

struct DebugButtons;

/// Runs the developers' panel, in a build that has one. Its buttons neither click nor vibrate.
class DebugButtonsManager : public AButtonSubManager, public IGameSystem_SetupAfterLoadSave {
public:
    void SetupAfterLoadSaveData() override;
    void SetupButtonListeners() override;

private:
    DebugButtons& View() const;
    void ShowState();
    void ToggleMenus();
    void ToggleRocketBoost();
    void GetScrew();
    void AddLoop();
};

}  // namespace stickworks
