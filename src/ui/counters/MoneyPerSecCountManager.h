#pragma once

#include <array>

#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

/// Shows the income per second, as the mean of the ten seconds before the last.
class MoneyPerSecCountManager : public AUISystemSubManager, public IUpdateSystemSubManager {
public:
    void SetupEvent() override;
    void OtherSetup() override { Show(0); }
    void OnUpdate(float deltaTime) override;

private:
    static constexpr int CALCULATE_PASSTIME = 10;

    void Show(float moneyPerSecond);

    float counter = 0;
    /// The oldest first.
    std::array<float, CALCULATE_PASSTIME> getMoneyAmountOnSecond{};
    int getMoneyAmountInInterval = 0;
};

}  // namespace stickworks
