#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace stickworks {

class UnlockRequireObject;
struct GameEvent;
struct GameStat;

/// What a locked machine asks for. Its sign owns it.
class AUnlockRequireInfo {
public:
    virtual ~AUnlockRequireInfo() = default;

    virtual std::string_view RequireTypeName() const = 0;
    virtual bool CanUnlock(const GameStat& gameStat) const = 0;
    /// Shows the price on the sign, or hides it.
    virtual void SetInformation(UnlockRequireObject& sign, bool isActive) const = 0;
    /// Tries to pay, and calls back once the lock is paid for.
    virtual void Unlock(UnlockRequireObject& sign, GameStat& gameStat, GameEvent& gameEvent,
                        const std::function<void()>& unlockedCallBack) = 0;
};

struct UnlockRequireInfo {
    std::unique_ptr<AUnlockRequireInfo> data;
};

}  // namespace stickworks
