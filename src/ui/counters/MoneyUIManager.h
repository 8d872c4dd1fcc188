#pragma once

#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

/// Keeps the money counter at the balance, except while a rocket's bonus is counted into it.
class MoneyUIManager : public AUISystemSubManager {
public:
    void SetupEvent() override;
    void OtherSetup() override { RenewMoneyUI(); }

private:
    void RenewMoneyUI();

    bool isFixedMoneyUI = false;
};

}  // namespace stickworks
