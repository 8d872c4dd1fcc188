/*
 * Grants a skin from a bundle in a fixed order: the unlock is saved first, then announced, and
 * last the button on an open map is disabled if the skin is also a planet's reward.
 */
#include "game/data/PurchaseRewardItem_Skin.h"

#include "engine/core/Log.h"
#include "framework/util/Lists.h"
#include "game/data/LoopRewardInfos.h"
#include "game/data/SkinUnlockRequireInfos.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/StageMap.h"

namespace stickworks {

void PurchaseRewardItem_Skin::Get(GameStat& gameStat, GameEvent& gameEvent) const {
    const bool isPlanetReward =
        getSkin.skinUnlockRequireInfo.data->RequireTypeName() == SkinUnlockRequireInfo_MapResult::TYPE_NAME;
    const LoopRewardDataElement* reward = isPlanetReward ? Resources().loopRewardData.RewardOfSkin(getSkin) : nullptr;
    // One write holds the skin and the planet's tick.
    Saved().skinUnlockInfos[getSkin.skinName] = true;
    if (reward) Saved().planetRewardSkinConditions[reward->getLoopIndex] = true;
    Singleton::Instance().Save();
    gameEvent.onSkinUnlocked(getSkin);
    if (!isPlanetReward) return;

    // The skin is already unlocked and saved by now, so a missing entry costs only the planet's
    // tick and the button update.
    if (!reward) return Log::Error("[PurchaseRewardItem_Skin] Failed get correspond loopRewardData.");
    // Loop indexes count from 1: entry 3 belongs to planets[2]. The map may be closed or hold
    // fewer planets.
    const int planetIndex = reward->getLoopIndex - 1;
    if (gameStat.stageMap && planetIndex < CountOf(gameStat.stageMap->planets)) {
        gameStat.stageMap->planets[planetIndex]->OnDisableRewardSkinButton();
    }
}

SpriteRef PurchaseRewardItem_Skin::GetItemIcon() const {
    return getSkin.sprite;
}

}  // namespace stickworks
