#pragma once

#include <string>

#include "game/data/ASkinUnlockRequireInfo.h"

// The three ways to a skin: diamonds, ads, or a planet of the map.
namespace stickworks {

struct SkinData;

/// The player has the skin, by the save.
bool IsSkinUnlocked(const SkinData& skin);

class SkinUnlockRequireInfo_LoopDiamond : public ASkinUnlockRequireInfo, public ISkinUnlockRequireInfo {
public:
    static constexpr std::string_view TYPE_NAME = "LoopDiamond";

    explicit SkinUnlockRequireInfo_LoopDiamond(int requireAmount) : requireAmount(requireAmount) {}

    int requireAmount;

    std::string_view RequireTypeName() const override { return TYPE_NAME; }
    std::shared_ptr<ASkinUnlockRequireInfo> CopyData() const override;
    void Unlock(SkinUnlockRequireView& skinButton, GameStat& gameStat, GameEvent& gameEvent,
                const std::function<void()>& unlockedCallBack) override;
    bool CanUnlock(const GameStat& gameStat) const override;
    void SetInformation(SkinUnlockRequireView& skinButton, bool isUnlocked) const override;
};

/// Rewarded ads, watched to their end. The count that is left is saved after each.
class SkinUnlockRequireInfo_Ads : public ASkinUnlockRequireInfo, public ISkinUnlockRequireInfo {
public:
    static constexpr std::string_view TYPE_NAME = "Ads";

    explicit SkinUnlockRequireInfo_Ads(int requireAdsCount) : requireAdsCount(requireAdsCount) {}

    int requireAdsCount;
    /// The key of its saved counter: the skin's name, which the shop fills in.
    std::string identifyName;

    std::string_view RequireTypeName() const override { return TYPE_NAME; }
    std::shared_ptr<ASkinUnlockRequireInfo> CopyData() const override;
    void Unlock(SkinUnlockRequireView& skinButton, GameStat& gameStat, GameEvent& gameEvent,
                const std::function<void()>& unlockedCallBack) override;
    bool CanUnlock(const GameStat&) const override { return true; }
    void SetInformation(SkinUnlockRequireView& skinButton, bool isUnlocked) const override;
};

/// Won as a planet's reward, or in a bundle: nothing to pay, and nothing to show.
class SkinUnlockRequireInfo_MapResult : public ASkinUnlockRequireInfo {
public:
    static constexpr std::string_view TYPE_NAME = "MapResult";

    std::string_view RequireTypeName() const override { return TYPE_NAME; }
    std::shared_ptr<ASkinUnlockRequireInfo> CopyData() const override;
    void Unlock(SkinUnlockRequireView& skinButton, GameStat& gameStat, GameEvent& gameEvent,
                const std::function<void()>& unlockedCallBack) override;
};

}  // namespace stickworks
