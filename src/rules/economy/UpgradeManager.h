#pragma once

#include <functional>

#include "game/state/Enumerations.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

struct UpgradeStatus;

/// Sells what grows dearer with each purchase: humans and battery income for money, machine speed for screws. A player
/// who is short is offered the same purchase for an ad. It also keeps the screw balance.
class UpgradeManager : public ASystemSubManager {
public:
    using ConsumeMoneyAction = std::function<bool(const UpgradeStatus&)>;

    UpgradeManager(EntityManager& entityManager, ConsumeMoneyAction consumeMoneyAction)
        : entityManager(entityManager), ConsumeMoney(std::move(consumeMoneyAction)) {}

    void SetupEvent() override;

private:
    void ConsumeMoneyForAddHuman();
    void AdsViewForAddHuman();
    void ConsumeMoneyForBatteryIncomeUp();
    void MachineUpgrade(UpgradeStatus& upgradeStatus);
    /// Raises the level and calls back: at once if it has been paid for, else after an ad.
    void Sell(UpgradeStatus& status, bool paid, RewardAdsType placement, std::function<void()> callBack);

    void GetScrew(int getAmount);
    bool ConsumeScrew(int consumeAmount);

    EntityManager& entityManager;
    ConsumeMoneyAction ConsumeMoney;
};

}  // namespace stickworks
