#pragma once

#include "engine/render/Sprite.h"

// What a bundle of the shop may hold. The configuration owns the items, and a bundle grants them in its order.
namespace stickworks {

struct GameEvent;
struct GameStat;
struct MergeAbleCharacterType;
struct SkinData;

class APurchaseRewardItemData {
public:
    explicit APurchaseRewardItemData(int getAmount) : getAmount(getAmount) {}
    virtual ~APurchaseRewardItemData() = default;

    /// How many of the thing it grants; for a boost, its seconds.
    const int getAmount;

    virtual void Get(GameStat& gameStat, GameEvent& gameEvent) const = 0;
    /// What the shop shows for it. Null for an item that has no icon of its own.
    virtual SpriteRef GetItemIcon() const = 0;
    /// The level of the humans that it grants, for the shop's lists. Null for any other item.
    virtual const MergeAbleCharacterType* GetHumanType() const { return nullptr; }
    /// The skin that it unlocks, for the shop's lists. Null for any other item.
    virtual const SkinData* GetRewardSkin() const { return nullptr; }
};

class PurchaseRewardItem_Money : public APurchaseRewardItemData {
public:
    using APurchaseRewardItemData::APurchaseRewardItemData;

    void Get(GameStat& gameStat, GameEvent& gameEvent) const override;
    SpriteRef GetItemIcon() const override;
};

class PurchaseRewardItem_Screw : public APurchaseRewardItemData {
public:
    using APurchaseRewardItemData::APurchaseRewardItemData;

    void Get(GameStat& gameStat, GameEvent& gameEvent) const override;
    SpriteRef GetItemIcon() const override;
};

class PurchaseRewardItem_LoopDiamond : public APurchaseRewardItemData {
public:
    using APurchaseRewardItemData::APurchaseRewardItemData;

    void Get(GameStat& gameStat, GameEvent& gameEvent) const override;
    SpriteRef GetItemIcon() const override;
};

/// They fall onto the tray when the player is back at the workshop.
class PurchaseRewardItem_Human : public APurchaseRewardItemData {
public:
    PurchaseRewardItem_Human(int getAmount, const MergeAbleCharacterType* characterType)
        : APurchaseRewardItemData(getAmount), characterType(characterType) {}

    const MergeAbleCharacterType* const characterType;

    void Get(GameStat& gameStat, GameEvent& gameEvent) const override;
    SpriteRef GetItemIcon() const override;
    const MergeAbleCharacterType* GetHumanType() const override { return characterType; }
};

/// Humans of the highest level that may still merge. Bought while the crew is on its way to the next planet, they
/// join it there.
class PurchaseRewardItem_MaxLevelPlus1Human : public APurchaseRewardItemData {
public:
    using APurchaseRewardItemData::APurchaseRewardItemData;

    void Get(GameStat& gameStat, GameEvent& gameEvent) const override;
    /// Which level they are of shows only when they come: until then they are a surprise.
    SpriteRef GetItemIcon() const override;
};

/// A boost of so many seconds, which runs by the clock, also while the game is closed.
class PurchaseRewardItem_HyperBoost : public APurchaseRewardItemData {
public:
    using APurchaseRewardItemData::APurchaseRewardItemData;

    void Get(GameStat& gameStat, GameEvent& gameEvent) const override;
    SpriteRef GetItemIcon() const override;
};

/// No interstitials and no banner, for good.
class PurchaseRewardItem_RemoveAds : public APurchaseRewardItemData {
public:
    PurchaseRewardItem_RemoveAds() : APurchaseRewardItemData(0) {}

    void Get(GameStat& gameStat, GameEvent& gameEvent) const override;
    SpriteRef GetItemIcon() const override;
};

}  // namespace stickworks
