/*
 * Turns finished batteries, started ships and fired rockets into money, and takes payments.
 * Batteries and ships raise onGetMoney, which comes back to GetMoney through this class's own
 * subscription; rockets call GetMoney directly.
 */
#include "rules/economy/MoneyManager.h"

#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"

namespace stickworks {

void MoneyManager::SetupEvent() {
    gameEvent->onChargedEffectFinished.Add([this](Vector3 position) { GetCoin(position); });
    gameEvent->onShipStarted.Add([this](Entity& shipStation, Entity& ship) { GetCoin(shipStation, ship); });
    gameEvent->onFireRocket.Add(
        [this](RocketStationComponent& rocketStation, RocketComponent& rocket) { GetCoin(rocketStation, rocket); });
    gameEvent->onGetMoney.Add([this](int getAmount, Vector3) { GetMoney(getAmount); });
    // Assigned rather than added, because callers such as AreaMoveSystem need the answer whether
    // the payment went through.
    gameEvent->onConsumeMoney = [this](int consumeAmount) { return ConsumeMoney(consumeAmount); };
}

void MoneyManager::GetCoin(Vector3 position) {
    gameEvent->onGetMoney(gameStat->batterySold, position);
    gameEvent->onVribrate(HapticsType::Light);
}

void MoneyManager::GetCoin(Entity&, Entity& ship) {
    // Ships pay nothing during this tutorial step.
    if (Saved().tutorialState == TutorialState::AddHuman) return;
    gameEvent->onVribrate(HapticsType::Medium);
    gameEvent->onGetMoney(ship.GetComponent<ShipComponent>()->shipType->getMoneyAmount, ship.transform.Position());
}

void MoneyManager::GetCoin(RocketStationComponent&, RocketComponent& rocket) {
    gameEvent->onVribrate(HapticsType::Medium);
    // Not through onGetMoney: a launch has its own count-up, and is no part of the income per second.
    GetMoney(rocket.rocketType->getMoneyAmount);
}

void MoneyManager::GetMoney(int getAmount) {
    gameStat->money = SaturatingAdd(gameStat->money, getAmount);
    // Counts earnings only; payments lower the balance but leave this total alone.
    gameStat->lifeTimeMoney = SaturatingAdd(gameStat->lifeTimeMoney, getAmount);
    gameEvent->onVribrate(HapticsType::Light);
    gameEvent->onChangeCurrentMoney(getAmount);
}

bool MoneyManager::ConsumeMoney(int consumeAmount) {
    // An empty result means that nothing was taken, so no change is announced.
    const std::optional<int> taken = Pay(gameStat->money, consumeAmount);
    if (taken) gameEvent->onChangeCurrentMoney(-*taken);
    return taken.has_value();
}

// Takes the price but leaves the level alone. UpgradeManager's Sell raises it afterwards.
bool MoneyManager::ConsumeMoney(const UpgradeStatus& targetStatus) {
    if (!Pay(gameStat->money, targetStatus.require)) return false;
    gameEvent->onChangeCurrentMoney(-targetStatus.require);
    return true;
}

}  // namespace stickworks
