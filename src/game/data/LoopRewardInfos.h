#pragma once

#include <string_view>

// What the second reward of a planet may be. The configuration owns them.
namespace stickworks {

class Image;
class Text;
struct GameEvent;
struct GameStat;
struct MergeAbleCharacterType;
struct SkinData;

class ALoopRewardInfo {
public:
    virtual ~ALoopRewardInfo() = default;

    virtual void GetReward(GameStat& gameStat, GameEvent& gameEvent) const = 0;
    /// Shows the reward on a planet's button.
    virtual void SetInformation(Image& icon, Text& text) const = 0;
};

class LoopRewardInfo_Money : public ALoopRewardInfo {
public:
    static constexpr std::string_view rewardTypeName = "Money";

    explicit LoopRewardInfo_Money(int getMoneyAmount) : getMoneyAmount(getMoneyAmount) {}

    void GetReward(GameStat& gameStat, GameEvent& gameEvent) const override;
    void SetInformation(Image& icon, Text& text) const override;

    const int getMoneyAmount;
};

class LoopRewardInfo_LoopDiamond : public ALoopRewardInfo {
public:
    static constexpr std::string_view rewardTypeName = "LoopDiamond";

    explicit LoopRewardInfo_LoopDiamond(int getLoopDiamondAmount) : getLoopDiamondAmount(getLoopDiamondAmount) {}

    void GetReward(GameStat& gameStat, GameEvent& gameEvent) const override;
    void SetInformation(Image& icon, Text& text) const override;

    const int getLoopDiamondAmount;
};

/// They fall onto the tray when the player is back at the workshop.
class LoopRewardInfo_Human : public ALoopRewardInfo {
public:
    static constexpr std::string_view rewardTypeName = "Human";

    LoopRewardInfo_Human(const MergeAbleCharacterType* getType, int getAmount)
        : getType(getType), getAmount(getAmount) {}

    void GetReward(GameStat& gameStat, GameEvent& gameEvent) const override;
    void SetInformation(Image& icon, Text& text) const override;

    const MergeAbleCharacterType* const getType;
    const int getAmount;
};

/// A skin that is unlocked at once, and not put on.
class LoopRewardInfo_Skin : public ALoopRewardInfo {
public:
    static constexpr std::string_view rewardTypeName = "Skin";

    explicit LoopRewardInfo_Skin(const SkinData& getSkin) : getSkin(getSkin) {}

    void GetReward(GameStat& gameStat, GameEvent& gameEvent) const override;
    void SetInformation(Image& icon, Text& text) const override;

    const SkinData& getSkin;
};

}  // namespace stickworks
