#pragma once

#include <string>

namespace stickworks {

struct UpgradeInfo;

/// The level of something that is bought again and again, and the price of the next level. Only the level is saved.
struct UpgradeStatus {
    int level = 1;
    int require = 0;
    std::string identifyName;
    const UpgradeInfo* baseInfo = nullptr;

    /// An upgrade that has been bought up to a level, with the price that its steps have led to.
    static UpgradeStatus AtLevel(const UpgradeInfo& info, int level);

    /// One level up, and one step of the price.
    void Upgrade();
};

}  // namespace stickworks
