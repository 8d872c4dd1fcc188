#pragma once

#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

class Planet;

/// Switches the screen to the planet map and back, and pays the planets' rewards.
class MapUIManager : public AButtonSubManager, public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;

private:
    void ShowMap(bool isMap);
    void RenewBadge();

    void OpenDiamondReward(Planet& planet);
    void TakeDiamonds(int factor);
    void OfferSecondReward(Planet& planet);

    /// The one whose diamonds the window offers; null while that is closed.
    Planet* rewardingPlanet = nullptr;
};

}  // namespace stickworks
