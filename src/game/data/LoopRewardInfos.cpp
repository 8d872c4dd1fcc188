/*
 * Pays out and displays the second reward of a planet. Money, diamonds and skins are handed on as
 * events, whereas humans go straight into the spawn queue and the save. RewardOfSkin searches the
 * other way, from a skin back to the planet entry that grants it.
 */
#include "game/data/LoopRewardInfos.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/data/ShopData.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"

namespace stickworks {

void LoopRewardInfo_Money::GetReward(GameStat&, GameEvent& gameEvent) const {
    gameEvent.onGetMoney(getMoneyAmount, {});
}

void LoopRewardInfo_Money::SetInformation(Image& icon, Text& text) const {
    icon.sprite = Resources().loopRewardData.coinImage;
    text.SetText(ShortAmount(getMoneyAmount));
}

void LoopRewardInfo_LoopDiamond::GetReward(GameStat&, GameEvent& gameEvent) const {
    gameEvent.onGetLoopDiamond(getLoopDiamondAmount, true);
}

void LoopRewardInfo_LoopDiamond::SetInformation(Image& icon, Text& text) const {
    icon.sprite = Resources().loopRewardData.loopDiamondImage;
    text.SetText(std::to_string(getLoopDiamondAmount));
}

void LoopRewardInfo_Human::GetReward(GameStat& gameStat, GameEvent&) const {
    gameStat.bonusHumanSpawnQueue.insert(gameStat.bonusHumanSpawnQueue.end(), getAmount, getType);
    // They come down only when the map closes, but the write that marks the reward as taken must hold them.
    const int level = IndexOf(Resources().stickManTypes, getType);
    // The saved number is the position in stickManTypes, not the merge level. Three humans of the
    // type at position 4 append three records of 4.
    Saved().existHumanInfos.insert(Saved().existHumanInfos.end(), getAmount, {level});
}

void LoopRewardInfo_Human::SetInformation(Image& icon, Text& text) const {
    icon.sprite = getType->iconTexture;
    text.SetText(std::to_string(getAmount));
}

const LoopRewardDataElement* LoopRewardData::RewardOfSkin(const SkinData& skin) const {
    for (const LoopRewardDataElement& reward : loopRewardInfos) {
        // Entries of other kinds fail the cast and are passed over. Skins are compared by address,
        // so a copy of the record would not match.
        const auto* skinReward = dynamic_cast<const LoopRewardInfo_Skin*>(reward.loopRewardInfo.get());
        if (skinReward && &skinReward->getSkin == &skin) return &reward;
    }
    return nullptr;
}

void LoopRewardInfo_Skin::GetReward(GameStat&, GameEvent& gameEvent) const {
    // Nothing is saved here; PurchaseRewardItem_Skin writes the save itself and raises a different
    // event, onSkinUnlocked.
    gameEvent.onSkinUnlock(getSkin);
}

void LoopRewardInfo_Skin::SetInformation(Image& icon, Text& text) const {
    icon.sprite = getSkin.sprite;
    // A skin has no amount to show. The other kinds set the text without switching its object on
    // again.
    text.Object().SetActive(false);
}

}  // namespace stickworks
