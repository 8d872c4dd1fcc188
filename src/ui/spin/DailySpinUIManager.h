#pragma once

#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

struct DailySpinUI;
struct DropRewardUI;

/// The main game's side of the daily spin: the HUD button, the window over the spin scene that hands the first tap on
/// to it, the result window with its one more spin for an advertisement, and the humans that the cup counted. It
/// reaches the spin scene only through the hand-over record, on which its listener ends with the run.
class DailySpinUIManager : public AButtonSubManager {
public:
    static constexpr const char* AMOUNT_FORMAT = "x{}";

    void SetupEvent() override;
    void OtherSetup() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;

    void GetDailySpinHuman(int amount);
    /// Hides the result window and takes its buttons' listeners off.
    void ResetDropRewardUIButton();
    void UpdateDailySpinButtonActive();
    void OnFinishedSpinRagdoll();

private:
    DailySpinUI& SpinView() const;
    DropRewardUI& ResultView() const;
    bool IsSpinSceneLoaded() const;
    /// The HUD lies under the spin scene, and must not take the touches meant for it.
    void ShowHud(bool isActive);
    void RenewAdButton();

    void OnClickDailySpinButton();
    void OnOneTouchBegin(Vector3 touchPosition);
    void OnCloseBeforeTap();
    void Collect(int amount);
    void OneMoreSpin(int amount);
    /// Which of the result window's buttons are offered.
    void ShowResultButtons(bool isFirstSpin);

    /// The window waits for the first tap.
    bool playingDailySpin = false;
    /// This run's advertised extra spin has been taken.
    bool oneMoreSpin = false;
    std::vector<Connection> dropRewardListeners;
};

}  // namespace stickworks
