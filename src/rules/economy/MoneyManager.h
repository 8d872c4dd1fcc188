#pragma once

#include "game/components/ECSDefinition.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

struct UpgradeStatus;

/// Credits and charges money, and pays for batteries, rockets and ships. Every change is announced with
/// onChangeCurrentMoney.
class MoneyManager : public ASystemSubManager {
public:
    void SetupEvent() override;

    /// Pays for the next level of an upgrade, if the balance allows.
    bool ConsumeMoney(const UpgradeStatus& targetStatus);

private:
    void GetCoin(Vector3 position);
    void GetCoin(Entity& shipStation, Entity& ship);
    void GetCoin(RocketStationComponent& rocketStation, RocketComponent& rocket);
    void GetMoney(int getAmount);
    bool ConsumeMoney(int consumeAmount);
};

}  // namespace stickworks
