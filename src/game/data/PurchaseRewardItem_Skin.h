#pragma once

#include "game/data/PurchaseRewardItems.h"

namespace stickworks {

struct SkinData;

/// A skin in a bundle. It is unlocked, not put on; if it is also a planet's reward, that reward is ticked off.
class PurchaseRewardItem_Skin : public APurchaseRewardItemData {
public:
    explicit PurchaseRewardItem_Skin(const SkinData& getSkin) : APurchaseRewardItemData(1), getSkin(getSkin) {}

    const SkinData& getSkin;

    void Get(GameStat& gameStat, GameEvent& gameEvent) const override;
    SpriteRef GetItemIcon() const override;
    const SkinData* GetRewardSkin() const override { return &getSkin; }
};

}  // namespace stickworks
