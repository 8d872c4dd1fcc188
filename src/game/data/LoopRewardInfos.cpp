#include "game/data/LoopRewardInfos.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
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
}

void LoopRewardInfo_Human::SetInformation(Image& icon, Text& text) const {
    icon.sprite = getType->iconTexture;
    text.SetText(std::to_string(getAmount));
}

}  // namespace stickworks
