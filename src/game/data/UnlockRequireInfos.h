#pragma once

#include <string>

#include "game/data/AUnlockRequireInfo.h"

// The three things that a lock sign may ask for.
namespace stickworks {

struct MergeAbleCharacterType;

/// A price in coins.
class UnlockRequireInfo_Money : public AUnlockRequireInfo {
public:
    explicit UnlockRequireInfo_Money(int requireMoneyAmount) : requireMoneyAmount(requireMoneyAmount) {}

    const int requireMoneyAmount;

    std::string_view RequireTypeName() const override { return "Money"; }
    bool CanUnlock(const GameStat& gameStat) const override;
    void SetInformation(UnlockRequireObject& sign, bool isActive) const override;
    void Unlock(UnlockRequireObject& sign, GameStat& gameStat, GameEvent& gameEvent,
                const std::function<void()>& unlockedCallBack) override;
};

/// Rewarded ads, watched to their end. The count that is left is saved after each.
class UnlockRequireInfo_Ads : public AUnlockRequireInfo {
public:
    static constexpr std::string_view TYPE_NAME = "Advertizement";

    explicit UnlockRequireInfo_Ads(int requireAdsCount) : requireAdsCount(requireAdsCount) {}

    int requireAdsCount;
    /// The key of its saved counter, which the save manager fills in.
    std::string identifyName;

    std::string_view RequireTypeName() const override { return TYPE_NAME; }
    bool CanUnlock(const GameStat&) const override { return true; }
    void SetInformation(UnlockRequireObject& sign, bool isActive) const override;
    void Unlock(UnlockRequireObject& sign, GameStat& gameStat, GameEvent& gameEvent,
                const std::function<void()>& unlockedCallBack) override;
};

/// A human of some level or a better one on the field. He is not used up.
class UnlockRequireInfo_Human : public AUnlockRequireInfo {
public:
    explicit UnlockRequireInfo_Human(const MergeAbleCharacterType& requireHumanType)
        : requireHumanType(requireHumanType) {}

    const MergeAbleCharacterType& requireHumanType;

    std::string_view RequireTypeName() const override { return "Human"; }
    bool CanUnlock(const GameStat& gameStat) const override;
    void SetInformation(UnlockRequireObject& sign, bool isActive) const override;
    void Unlock(UnlockRequireObject& sign, GameStat& gameStat, GameEvent& gameEvent,
                const std::function<void()>& unlockedCallBack) override;
};

}  // namespace stickworks
