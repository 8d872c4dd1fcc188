#pragma once

#include "ui/frame/AButtonSubManager.h"
#include "ui/frame/IUseWindow.h"

namespace stickworks {

class RankingUI;
struct EditNameUI;

/// Runs the money ranking against made-up rivals: deals it the first time and again after a long absence once the
/// player has been first, shows the player's place on the HUD, and lets him rename himself. The save manager keeps the
/// player's entry at his lifetime money and the list in order.
class RankingUIManager : public AButtonSubManager, public IUseWindow, public IGameSystem_SetupAfterLoadSave {
public:
    static constexpr const char* SetRankStr = "#{0}";
    static constexpr int minRank = 30;
    static constexpr int maxRank = 99;
    /// Seconds away after which a ranking that the player has topped is dealt again.
    static constexpr double resetRankingPeriod = 1800;

    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;
    void WindowForceActivate(bool isActive) override;

private:
    RankingUI& View() const;
    EditNameUI& EditName() const;

    void SetupRankingUI();
    void UpdateRanking();
    void OpenRankingWindow();
    void CloseRankingWindow();

    void OnOpenEditNameWindow();
    void OnSaveEditNameWindow();
    void OnCancelEditNameWindow();
};

}  // namespace stickworks
