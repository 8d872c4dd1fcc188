/*
 * Decides whether a lock sign's demand is met, draws that demand on the sign and runs the caller's
 * callback once it is fulfilled. Money is settled by the result of onConsumeMoney, ads by a count
 * that drops with each reward, and a human by comparing levels without taking anything away.
 */
#include "game/data/UnlockRequireInfos.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"
#include "game/world/UnlockRequireObject.h"

namespace stickworks {
namespace {

constexpr float PRICE_HEIGHT = 200;

}  // namespace

bool UnlockRequireInfo_Money::CanUnlock(const GameStat& gameStat) const {
    return gameStat.money >= requireMoneyAmount;
}

void UnlockRequireInfo_Money::SetInformation(UnlockRequireObject& sign, bool isActive) const {
    Text& price = *sign.requireMoneyText;
    price.SetText(ShortAmount(requireMoneyAmount));
    // Follows SetText so that the width is measured on the new price.
    price.GetWidget().SetSize({price.PreferredWidth(), PRICE_HEIGHT});
    price.Object().SetActive(isActive);
    sign.coinIconRenderer->Object().SetActive(isActive);
}

void UnlockRequireInfo_Money::Unlock(UnlockRequireObject&, GameStat&, GameEvent& gameEvent,
                                     const std::function<void()>& unlockedCallBack) {
    if (gameEvent.onConsumeMoney(requireMoneyAmount)) unlockedCallBack();
}

void UnlockRequireInfo_Ads::SetInformation(UnlockRequireObject& sign, bool isActive) const {
    sign.adsIconRenderer->Object().SetActive(isActive);
    sign.requireAdsCountText->SetText(std::to_string(requireAdsCount));
    // The number appears from 2 on; for a single ad the icon alone is shown.
    sign.requireAdsCountText->Object().SetActive(isActive && requireAdsCount > 1);
}

void UnlockRequireInfo_Ads::Unlock(UnlockRequireObject& sign, GameStat&, GameEvent& gameEvent,
                                   const std::function<void()>& unlockedCallBack) {
    // Captures the requirement and the sign by address, so both must still exist when the reward
    // arrives.
    const auto countAd = [this, &sign, unlockedCallBack] {
        // The lowered count is stored and saved before the callback runs. Starting from 2, the
        // first ad saves 1 and redraws the sign, and the second saves 0 and unlocks.
        Saved().rewardAdsCounter[identifyName] = --requireAdsCount;
        Singleton::Instance().Save();
        requireAdsCount <= 0 ? unlockedCallBack() : SetInformation(sign, true);
    };
    gameEvent.onPlayRewardAd(countAd, RewardAdsType::UnlockObject);
}

bool UnlockRequireInfo_Human::CanUnlock(const GameStat& gameStat) const {
    // Both sides are level indices counted from 0, while the sign shows them from 1: a required
    // index of 2 reads "Lv 3" and is met by a field maximum of 2 or more.
    return gameStat.currentMaxHumanLevelOnField >= Resources().GetIndexOfStickManLevel(&requireHumanType);
}

void UnlockRequireInfo_Human::SetInformation(UnlockRequireObject& sign, bool isActive) const {
    sign.humanIconRenderer->sprite = requireHumanType.iconTexture;
    sign.humanIconRenderer->Object().SetActive(isActive);
    sign.requireHumanLevelText->SetText("Lv " +
                                        std::to_string(Resources().GetIndexOfStickManLevel(&requireHumanType) + 1));
}

void UnlockRequireInfo_Human::Unlock(UnlockRequireObject&, GameStat& gameStat, GameEvent&,
                                     const std::function<void()>& unlockedCallBack) {
    // Nothing is consumed here that could refuse, so the condition is tested again before the
    // callback.
    if (CanUnlock(gameStat)) unlockedCallBack();
}

}  // namespace stickworks
