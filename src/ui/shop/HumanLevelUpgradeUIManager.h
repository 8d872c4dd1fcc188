#pragma once

#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

struct ShopContent_HumanLevelUpgrade;

/// Runs the shop's offer to raise the level up to which humans merge: the next level and its price in diamonds, or a
/// word that there is no higher level. The rules take the diamonds and raise the level.
class HumanLevelUpgradeUIManager : public AButtonSubManager {
public:
    void SetupEvent() override;
    void OtherSetup() override;
    void SetupButtonListeners() override;

private:
    ShopContent_HumanLevelUpgrade& View() const;
    void RenewLevelView();
    void RenewUpgradeButton();
};

}  // namespace stickworks
