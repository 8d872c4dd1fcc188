/*
 * Shows the average income per second over a sliding window. Payments gather in
 * getMoneyAmountInInterval, and about once a second OnUpdate shows the average and moves that sum
 * into the window.
 */
#include "ui/counters/MoneyPerSecCountManager.h"

#include <numeric>

#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"

namespace stickworks {
namespace {

constexpr const char* MONEY_PERSEC_TEXT = " / s";
constexpr int MAX_INCOME_OF_INTERVAL = 999'999'999;

}  // namespace

void MoneyPerSecCountManager::SetupEvent() {
    gameEvent->onGetMoney.Add(
        [this](int amount, Vector3) { getMoneyAmountInInterval = SaturatingAdd(getMoneyAmountInInterval, amount); });
}

void MoneyPerSecCountManager::OnUpdate(float deltaTime) {
    counter += deltaTime;
    if (counter <= 1) return;
    counter = 0;

    auto& seconds = getMoneyAmountOnSecond;
    // The average is taken before the latest interval joins the window, so a payment first counts
    // one interval later.
    Show(std::accumulate(seconds.begin(), seconds.end(), 0.f) / CALCULATE_PASSTIME);
    std::shift_left(seconds.begin(), seconds.end(), 1);
    // Takes the sum and resets it in one step; a negative sum enters the window as 0.
    seconds.back() =
        static_cast<float>(std::clamp(std::exchange(getMoneyAmountInInterval, 0), 0, MAX_INCOME_OF_INTERVAL));
}

void MoneyPerSecCountManager::Show(float moneyPerSecond) {
    mainGameCanvasItems->moneyPerSecText->SetText(UISystem::DOLLAR_STRING + ShortAmount(moneyPerSecond) +
                                                  MONEY_PERSEC_TEXT);
}

}  // namespace stickworks
