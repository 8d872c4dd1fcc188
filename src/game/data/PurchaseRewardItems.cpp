/*
 * Grants the items of a bundle and supplies their shop icons. Currencies are passed on as events,
 * and humans are queued to spawn or, while a loop is active, may be noted in the save. The boost
 * and the removal of ads change the save directly and write it at once.
 */
#include "game/data/PurchaseRewardItems.h"

#include "engine/Engine.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"

namespace stickworks {

void PurchaseRewardItem_Money::Get(GameStat&, GameEvent& gameEvent) const {
    gameEvent.onGetMoney(getAmount, {});
}

SpriteRef PurchaseRewardItem_Money::GetItemIcon() const {
    return Resources().moneyTexture;
}

void PurchaseRewardItem_Screw::Get(GameStat&, GameEvent& gameEvent) const {
    gameEvent.onGetScrew(getAmount);
}

SpriteRef PurchaseRewardItem_Screw::GetItemIcon() const {
    return Resources().screwTexture;
}

void PurchaseRewardItem_LoopDiamond::Get(GameStat&, GameEvent& gameEvent) const {
    gameEvent.onGetLoopDiamond(getAmount, true);
}

SpriteRef PurchaseRewardItem_LoopDiamond::GetItemIcon() const {
    return Resources().loopDiamondTexture;
}

void PurchaseRewardItem_Human::Get(GameStat& gameStat, GameEvent&) const {
    gameStat.bonusHumanSpawnQueue.insert(gameStat.bonusHumanSpawnQueue.end(), getAmount, characterType);
}

SpriteRef PurchaseRewardItem_Human::GetItemIcon() const {
    return characterType->iconTexture;
}

void PurchaseRewardItem_MaxLevelPlus1Human::Get(GameStat& gameStat, GameEvent&) const {
    const auto& levels = Resources().stickManMergeAbleTypes;
    // The value serves directly as an index, and the clamp keeps it on the list: with 10 levels,
    // 10 becomes 9, the last one. The list must not be empty, since clamp needs a lower bound that
    // is not above the upper.
    const int level = std::clamp(gameStat.currentMaxHumanLevelMergeable, 0, CountOf(levels) - 1);
    for (int i = 0; i < getAmount; ++i) {
        if (Saved().isLoopActive) {
            // The save takes the level's number, while the queue below takes a pointer to its
            // type.
            Saved().loopBonusHumansLevels.push_back(level);
        } else {
            gameStat.bonusHumanSpawnQueue.push_back(levels[level]);
        }
    }
}

SpriteRef PurchaseRewardItem_MaxLevelPlus1Human::GetItemIcon() const {
    // The level is settled only when the item is granted, so the icon cannot show a particular
    // human.
    return Resources().nonStickManTypesSprite;
}

void PurchaseRewardItem_HyperBoost::Get(GameStat& gameStat, GameEvent& gameEvent) const {
    // The boost is kept twice: start and length in the save, and a countdown in gameStat for the
    // running game. Both are overwritten, not extended: with 100 seconds left, an item of 300
    // leaves 300.
    HyperBoostInfo& boost = Saved().hyperBoostInfo;
    boost.isHyperBoost = true;
    boost.hyperBoostStartTime = Engine::Current().clock.Now();
    boost.hyperBoostTimeAmount = static_cast<float>(getAmount);
    gameStat.isBoosting = true;
    gameStat.boostTimeCount = static_cast<float>(getAmount);
    gameEvent.onBoostStart();
    // Saving after the event means that changes its listeners have made to the save by then are
    // written too.
    Singleton::Instance().Save();
}

SpriteRef PurchaseRewardItem_HyperBoost::GetItemIcon() const {
    return Resources().hyperBoostTexture;
}

void PurchaseRewardItem_RemoveAds::Get(GameStat&, GameEvent&) const {
    Saved().removeAds = true;
    Singleton::Instance().Save();
}

SpriteRef PurchaseRewardItem_RemoveAds::GetItemIcon() const {
    return Resources().noAdsTexture;
}

}  // namespace stickworks
