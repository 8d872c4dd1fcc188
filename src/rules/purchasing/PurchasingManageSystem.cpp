/*
 * Price-offs are kept in the save under their tags, each with its start, rate and length. The
 * check for expired ones runs before the start and then from the update, and saves only if
 * something was removed. Bundles take another way in: ApplyPurchase is bound into GameStat, where
 * other code can call it.
 */
#include "rules/purchasing/PurchasingManageSystem.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/data/PurchaseRewardItems.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"

namespace stickworks {

void PurchasingManageSystem::SetupEvents() {
    gameEvent->onStartPriceOff.Add(this, &PurchasingManageSystem::StartPriceOff);
    gameEvent->onForceFinishPriceOff.Add(this, &PurchasingManageSystem::OnForceFinishPriceOff);
    gameStat->ApplyPurchase = std::bind_front(&PurchasingManageSystem::ApplyPurchase, this);
}

void PurchasingManageSystem::SystemSetupBeforeStart() {
    CheckPriceOffEnd();
}

void PurchasingManageSystem::OnUpdate(float deltaTime) {
    timeCounter += deltaTime;
    if (timeCounter < 1) return;
    // Taking off a second instead of resetting keeps the rest: at 1.2 the check runs and 0.2
    // counts towards the next. A frame of 3.5 seconds leaves 2.5, so the next two frames check as
    // well.
    timeCounter -= 1;
    CheckPriceOffEnd();
}

void PurchasingManageSystem::ApplyPurchase(const std::string& productKey) {
    const auto* product = Resources().purchaseSetting.purchaseItems.GetElement(productKey);
    if (!product) return Log::Error("[PurchasingManageSystem] Can`t find productSetting corresponding this product!");

    for (const PurchasingData& item : product->value.datas) item.purchaseRewardItemDatas->Get(*gameStat, *gameEvent);
    gameEvent->onBoughtPurchase(productKey, false);
    gameEvent->onPurchaseProcessEnd(productKey);
}

void PurchasingManageSystem::StartPriceOff(const std::string& priceOffTag, float priceOffRate, int endTime) {
    const PriceOffData offer{
        .appearDateTimeBinary = Engine::Current().clock.Now(), .priceOffRate = priceOffRate, .endTime = endTime};
    if (Saved().priceOffStatus.Add(priceOffTag, offer)) Singleton::Instance().Save();
}

void PurchasingManageSystem::OnForceFinishPriceOff(const std::string& priceOffTag) {
    if (Saved().priceOffStatus.RemoveKey(priceOffTag)) Singleton::Instance().Save();
}

// All that have run out go in one pass and one save, however many a record holds; then each end is told.
void PurchasingManageSystem::CheckPriceOffEnd() {
    const Clock& clock = Engine::Current().clock;
    std::vector<std::string> ended;
    std::erase_if(Saved().priceOffStatus.elementList, [&](const auto& offer) {
        // Here endTime is a length in seconds: an offer with 3600 stays at an age of 3599 and goes
        // at 3600.
        if (clock.SecondsSince(offer.value.appearDateTimeBinary) < offer.value.endTime) return false;
        ended.push_back(offer.key);
        return true;
    });
    if (ended.empty()) return;
    // The save is written before anyone is told, so listeners find the list already without the
    // ended offers.
    Singleton::Instance().Save();
    // From the last to the first, as they were walked before.
    for (const std::string& tag : ended | std::views::reverse) gameEvent->onPriceOffEnd(tag);
}

}  // namespace stickworks
