/*
 * Checks, shows and carries out each way of unlocking a skin. Unlock ends in the caller's
 * callback: directly for a map result, once onConsumeLoopDiamond agrees, or from the ad handler
 * when the count runs out. Ad progress is kept twice, in the object and in the save's
 * rewardAdsCounter under identifyName, so that key has to be set before an ad is counted.
 */
#include "game/data/SkinUnlockRequireInfos.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/data/ShopData.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"

namespace stickworks {

// A skin without an entry in the save counts as locked.
bool IsSkinUnlocked(const SkinData& skin) {
    return Saved().skinUnlockInfos.ValueOr(skin.skinName, false);
}

std::shared_ptr<ASkinUnlockRequireInfo> SkinUnlockRequireInfo_LoopDiamond::CopyData() const {
    return std::make_shared<SkinUnlockRequireInfo_LoopDiamond>(requireAmount);
}

void SkinUnlockRequireInfo_LoopDiamond::Unlock(SkinUnlockRequireView&, GameStat&, GameEvent& gameEvent,
                                               const std::function<void()>& unlockedCallBack) {
    // The handler's answer decides, not CanUnlock; when it returns false, nothing is unlocked.
    if (gameEvent.onConsumeLoopDiamond(requireAmount)) unlockedCallBack();
}

bool SkinUnlockRequireInfo_LoopDiamond::CanUnlock(const GameStat& gameStat) const {
    return gameStat.loopDiamond >= requireAmount;
}

void SkinUnlockRequireInfo_LoopDiamond::SetInformation(SkinUnlockRequireView& skinButton, bool isUnlocked) const {
    skinButton.requireLoopDiamondBackGround->Object().SetActive(!isUnlocked);
    skinButton.requireLoopDiamondText->SetText(std::to_string(requireAmount));
}

// Carries over the count that is left but not identifyName, which has to be set on the copy.
std::shared_ptr<ASkinUnlockRequireInfo> SkinUnlockRequireInfo_Ads::CopyData() const {
    return std::make_shared<SkinUnlockRequireInfo_Ads>(requireAdsCount);
}

void SkinUnlockRequireInfo_Ads::Unlock(SkinUnlockRequireView& skinButton, GameStat&, GameEvent& gameEvent,
                                       const std::function<void()>& unlockedCallBack) {
    // The button and its requirement outlive the run; a pending ad is forgotten when the run ends.
    const auto countAd = [this, &skinButton, unlockedCallBack] {
        // With 2 left, the first ad stores 1, saves and redraws the button; the second stores 0
        // and unlocks. The floor keeps a further reward at 0.
        requireAdsCount = std::max(requireAdsCount - 1, 0);
        Saved().rewardAdsCounter[identifyName] = requireAdsCount;
        // The last count is written with the unlock, in the callback's save.
        if (requireAdsCount <= 0) return unlockedCallBack();
        Singleton::Instance().Save();
        SetInformation(skinButton, false);
    };
    // The handler holds its own copy of the callback, since the reference passed in need not last
    // until the ad ends.
    gameEvent.onPlayRewardAd(countAd, RewardAdsType::UnlockObject);
}

void SkinUnlockRequireInfo_Ads::SetInformation(SkinUnlockRequireView& skinButton, bool isUnlocked) const {
    // Also hidden at a count of 0, even if the skin is still locked.
    skinButton.requireAdsBackGround->Object().SetActive(!isUnlocked && requireAdsCount > 0);
    skinButton.requireAdsCountText->SetText(std::to_string(requireAdsCount));
}

std::shared_ptr<ASkinUnlockRequireInfo> SkinUnlockRequireInfo_MapResult::CopyData() const {
    return std::make_shared<SkinUnlockRequireInfo_MapResult>();
}

void SkinUnlockRequireInfo_MapResult::Unlock(SkinUnlockRequireView&, GameStat&, GameEvent&,
                                             const std::function<void()>& unlockedCallBack) {
    unlockedCallBack();
}

}  // namespace stickworks
