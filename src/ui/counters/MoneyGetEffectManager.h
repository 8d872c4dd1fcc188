#pragma once

#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

/// Shows money as it is earned: an amount that floats up from the spot, and a rocket's bonus that runs over into the
/// money counter.
class MoneyGetEffectManager : public AUISystemSubManager {
public:
    void SetupEvent() override;

private:
    void ShowFloatingMoney(int amount, Vector3 position);
    /// The amount is already part of the balance.
    Routine CountUpBonus(int amount);
};

}  // namespace stickworks
