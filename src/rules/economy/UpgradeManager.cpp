/*
 * Sells upgrades for money or screws, with a rewarded ad as the way out when the balance falls
 * short. Each sale tries the payment first and hands the outcome to Sell, which raises the level
 * and applies the effect, at once or when the ad calls back. The button that adds a human for an
 * ad goes round Sell.
 */
#include "rules/economy/UpgradeManager.h"

#include "framework/ecs/EntityManager.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"

namespace stickworks {

void UpgradeManager::SetupEvent() {
    gameEvent->onHumanAddButtonPushed.Add(this, &UpgradeManager::ConsumeMoneyForAddHuman);
    gameEvent->onHumanAdsAddButtonPushed.Add(this, &UpgradeManager::AdsViewForAddHuman);
    gameEvent->onBatteryIncomeButtonPushed.Add(this, &UpgradeManager::ConsumeMoneyForBatteryIncomeUp);
    gameEvent->onMachineUpgradeButtonPushed.Add(this, &UpgradeManager::MachineUpgrade);
    gameEvent->onGetScrew.Add(this, &UpgradeManager::GetScrew);
    gameEvent->onConsumeScrew = std::bind_front(&UpgradeManager::ConsumeScrew, this);
}

void UpgradeManager::ConsumeMoneyForAddHuman() {
    UpgradeStatus& status = gameStat->upgradeStatus_AddHuman;
    // The payment is made while the arguments are evaluated, so it uses the price from before Sell
    // raises the level.
    Sell(status, ConsumeMoney(status), RewardAdsType::AddHuman_Button, [this] {
        gameEvent->onSpawnHuman(Resources().stickManMergeAbleTypes[gameStat->currentMinHumanLevel]->template_,
                                HumanSpawn::INITIAL, HumanSpawn::FALLS);
        gameEvent->onAddHuman();
    });
}

// Leaves upgradeStatus_AddHuman untouched, so a human won this way does not advance the paid
// upgrade. The type to spawn is read when the reward is given, not when the button is pushed.
void UpgradeManager::AdsViewForAddHuman() {
    const auto reward = [this] {
        gameEvent->onSpawnHuman(gameStat->currentAdsHumanButtonTargetType->template_, HumanSpawn::INITIAL,
                                HumanSpawn::FALLS);
        gameStat->adsHumanButtonRenewCounter = 0;
        gameEvent->onAddHuman();
    };
    gameEvent->onPlayRewardAd(reward, RewardAdsType::AddHuman_Button);
}

void UpgradeManager::ConsumeMoneyForBatteryIncomeUp() {
    UpgradeStatus& status = gameStat->upgradeStatus_BatteryIncome;
    Sell(status, ConsumeMoney(status), RewardAdsType::Upgrade, [this] {
        gameStat->batterySold = SaturatingAdd(gameStat->batterySold, gameStat->stageData->batterySoldIncreaseAmount);
        gameEvent->onBatteryIncomeUpgrade();
    });
}

void UpgradeManager::MachineUpgrade(UpgradeStatus& upgradeStatus) {
    // The status is captured by reference and may be used after an ad, so it must outlive this
    // call.
    Sell(upgradeStatus, ConsumeScrew(upgradeStatus.require), RewardAdsType::Upgrade, [this, &upgradeStatus] {
        const GeneratorType* kind = upgradeStatus.baseInfo->targetType;
        entityManager.Foreach<PowerGeneratorComponentGroup>([kind](auto& group) {
            PowerGeneratorComponent& generator = *group.data1;
            // Raises the generators of this type that exist now; those of other types keep their
            // speed.
            if (generator.generatorType == kind) generator.energyCreateSpeed += Resources().upgradeAmountOfChargePower;
        });
        gameEvent->onMachineUpgrade(upgradeStatus, *kind);
    });
}

// Without payment nothing changes unless the ad calls back. The callback is moved into the lambda,
// so it remains usable after Sell has returned.
void UpgradeManager::Sell(UpgradeStatus& status, bool paid, RewardAdsType placement, std::function<void()> callBack) {
    const auto upgrade = [&status, callBack = std::move(callBack)] {
        // The level rises first, so the events raised by the callback report the new one.
        status.Upgrade();
        callBack();
    };
    if (paid) {
        upgrade();
    } else {
        gameEvent->onPlayRewardAd(upgrade, placement);
    }
}

void UpgradeManager::GetScrew(int getAmount) {
    gameStat->currentScrew = SaturatingAdd(gameStat->currentScrew, getAmount);
    gameEvent->onChangeCurrentScrew(getAmount);
}

bool UpgradeManager::ConsumeScrew(int consumeAmount) {
    // A failed payment leaves the screws as they were and raises no event; MachineUpgrade then
    // falls back to the ad.
    if (!Pay(gameStat->currentScrew, consumeAmount)) return false;
    gameEvent->onChangeCurrentScrew(-consumeAmount);
    return true;
}

}  // namespace stickworks
