#pragma once

#include "engine/render/Sprite.h"

namespace stickworks {

struct GameEvent;
struct GameStat;

/// One item of a bundle. The bundle's record owns it.
class APurchaseRewardItemData {
public:
    virtual ~APurchaseRewardItemData() = default;

    int getAmount = 0;

    /// Grants the item.
    virtual void Get(GameStat& gameStat, GameEvent& gameEvent) const = 0;
    /// What the shop shows for it; null for none.
    virtual SpriteRef GetItemIcon() const = 0;
};

}  // namespace stickworks
