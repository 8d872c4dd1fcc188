#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace stickworks {

class Image;
class Text;
struct GameEvent;
struct GameStat;

/// The price tag of a skin button in the shop, which the requirement fills. The button view carries it.
struct SkinUnlockRequireView {
    Image* requireLoopDiamondBackGround = nullptr;
    Text* requireLoopDiamondText = nullptr;
    Image* requireAdsBackGround = nullptr;
    Text* requireAdsCountText = nullptr;
};

/// What a skin asks for before it can be worn. The configuration holds one for each skin, and each button of the shop
/// a copy of its own, which counts down and is never shared.
class ASkinUnlockRequireInfo {
public:
    virtual ~ASkinUnlockRequireInfo() = default;

    virtual std::string_view RequireTypeName() const = 0;
    /// A fresh one of the same kind and count.
    virtual std::shared_ptr<ASkinUnlockRequireInfo> CopyData() const = 0;
    /// Tries to pay, and calls back once the skin is paid for.
    virtual void Unlock(SkinUnlockRequireView& skinButton, GameStat& gameStat, GameEvent& gameEvent,
                        const std::function<void()>& unlockedCallBack) = 0;
};

/// A requirement that has a price to show on its button.
class ISkinUnlockRequireInfo {
public:
    virtual ~ISkinUnlockRequireInfo() = default;

    /// The player could pay it now.
    virtual bool CanUnlock(const GameStat& gameStat) const = 0;
    /// Shows the price on the button, or hides it once the skin is unlocked.
    virtual void SetInformation(SkinUnlockRequireView& skinButton, bool isUnlocked) const = 0;
};

}  // namespace stickworks
