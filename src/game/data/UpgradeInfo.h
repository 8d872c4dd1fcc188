#pragma once

#include <string>
#include <vector>

#include "engine/core/Curve.h"

namespace stickworks {

struct GeneratorType;

/// How a price grows with each level, from some level on.
struct UpgradeRequireRateInfo {
    enum class ApplyType {
        /// Times 1 plus the curve at a hundredth of the level.
        Curve,
        /// Plus the fixed number.
        Addition,
        /// Times the fixed number.
        SimpleMultiply,
    };

    int applyStartNum = 0;
    ApplyType applyType = ApplyType::Curve;
    Curve upgradeRateCurve;
    float fixedApplyNum = 0;
};

struct UpgradeInfo {
    /// Its key in the save.
    std::string identifyName;
    /// The price at level 1.
    int iniRequire = 0;
    /// At least one, in the order of their first levels.
    std::vector<UpgradeRequireRateInfo> upgradeRequireRateInfos;
    /// A price above it grows no further; -1 for no limit.
    int requireUpperLimit = -1;
    /// The kind that a machine upgrade speeds up.
    const GeneratorType* targetType = nullptr;
};

}  // namespace stickworks
