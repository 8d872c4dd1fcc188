/*
 * Works out upgrade prices step by step: each level's price is derived from the one before it, by
 * the rule of the segment that the level falls in.
 */
#include "game/state/UpgradeStatus.h"

#include "game/data/UpgradeInfo.h"

namespace stickworks {
namespace {

// The segments must be in ascending order of applyStartNum and not empty. A level below the second
// one's start gets the first, whatever that one's own start is.
const UpgradeRequireRateInfo& SegmentAt(const UpgradeInfo& info, int level) {
    const auto& segments = info.upgradeRequireRateInfos;
    std::size_t index = 0;
    while (index + 1 < segments.size() && level >= segments[index + 1].applyStartNum) ++index;
    return segments[index];
}

int NextPrice(const UpgradeRequireRateInfo& segment, int price, int level) {
    using enum UpgradeRequireRateInfo::ApplyType;
    const auto amount = static_cast<float>(price);
    switch (segment.applyType) {
        // The curve is read at a hundredth of the level, so level 50 reads it at 0.5, and its
        // value is the share added to the price.
        case Curve: return SaturateToInt(amount * (1 + segment.upgradeRateCurve.Evaluate(level / 100.f)));
        case Addition: return SaturatingAdd(price, SaturateToInt(segment.fixedApplyNum));
        case SimpleMultiply: return SaturateToInt(amount * segment.fixedApplyNum);
    }
    return price;
}

}  // namespace

// Replays every step from level 1, since no formula gives a price directly. A level of 1 or less
// leaves the initial price.
UpgradeStatus UpgradeStatus::AtLevel(const UpgradeInfo& info, int level) {
    UpgradeStatus status{.require = info.iniRequire, .identifyName = info.identifyName, .baseInfo = &info};
    while (status.level < level) status.Upgrade();
    return status;
}

void UpgradeStatus::Upgrade() {
    ++level;
    // The limit is tested before the step, so the price may pass it once and then stays: with a
    // limit of 1000, 900 may become 1100 and goes no further.
    if (baseInfo->requireUpperLimit == -1 || require <= baseInfo->requireUpperLimit) {
        require = NextPrice(SegmentAt(*baseInfo, level), require, level);
    }
}

}  // namespace stickworks
