#pragma once

#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

struct RocketComponent;
struct RocketStationComponent;

/// Shows money as it is earned: an amount that floats up from the spot, and a rocket's bonus that runs over into the
/// money counter.
class MoneyGetEffectManager : public AUISystemSubManager {
public:
    void SetupEvent() override;

private:
    void ShowFloatingMoney(int amount, Vector3 position);
    /// The rules have already added the rocket's money to the balance.
    void OnFireRocket(RocketStationComponent& station, RocketComponent& rocket);
    void ShowBalanceWithout(int uncounted);
    /// `place` is the point of the world over which the bonus stands while its rocket is in sight.
    Routine CountUpBonus(int amount, Vector3 place);
};

}  // namespace stickworks
