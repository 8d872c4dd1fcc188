#pragma once

#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

class BoostButton;

/// Runs the button that trades an advertisement for a spell of fast work, and counts that spell down on it.
class BoostButtonManager : public AButtonSubManager,
                           public IUpdateSystemSubManager,
                           public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;
    void OnUpdate(float deltaTime) override;

private:
    BoostButton& View() const;
    void CountSetHumanNumbers();
    void OnPushedBoostButton();

    void OnSetGraphicBoostButton(bool activate);
    void SetIdleLook(bool activate);
    void SetBoostingLook();
    void ShowCountdown(bool shown);

    Color disabledColor;
    int setHumanCount = 0;
    Connection humanSeated;
};

}  // namespace stickworks
