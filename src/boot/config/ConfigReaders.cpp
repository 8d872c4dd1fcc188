/*
 * Holds the readers of values that more than one config file uses: layer masks, upgrade prices,
 * human levels and lists of amounts. They check ranges while reading, so that a bad value is
 * refused at its own node.
 */
#include "boot/config/ConfigReaders.h"

#include "framework/util/Lists.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

UpgradeRequireRateInfo ReadPriceStep(const ConfigNode& node, int earliestStart) {
    using ApplyType = UpgradeRequireRateInfo::ApplyType;
    UpgradeRequireRateInfo step;
    // The upper limit is one below the largest int, so that ReadUpgradeInfo can add 1 to it for
    // the next step without overflow.
    step.applyStartNum = node["applyStartNum"].Int(earliestStart, std::numeric_limits<int>::max() - 1);
    // OneOf gives the position in this list, which must therefore keep the order of ApplyType.
    step.applyType = static_cast<ApplyType>(node["applyType"].OneOf({"Curve", "Addition", "SimpleMultiply"}));
    if (step.applyType == ApplyType::Curve) {
        step.upgradeRateCurve = node["upgradeRateCurve"].AsCurve();
    } else {
        step.fixedApplyNum = node["fixedApplyNum"].Positive();
    }
    return step;
}

}  // namespace

LayerMask ReadLayerMask(const ConfigNode& node) {
    LayerMask mask;
    // An empty list leaves the mask as it was made.
    for (const ConfigNode& name : node.Items()) mask = mask | LayerMask{ReadByName(name, Layers::BY_NAME)};
    return mask;
}

UpgradeInfo ReadUpgradeInfo(const ConfigNode& node, std::string identifyName) {
    UpgradeInfo info{.identifyName = std::move(identifyName), .iniRequire = node["iniRequire"].Int(1)};
    auto& steps = info.upgradeRequireRateInfos;
    for (const ConfigNode& step : node["upgradeRequireRateInfos"].Items(1)) {
        // Steps must start in rising order: the first at 1 or later, and after one that starts at
        // 10 the next at 11 or later.
        steps.push_back(ReadPriceStep(step, steps.empty() ? 1 : steps.back().applyStartNum + 1));
    }
    if (node.Has("requireUpperLimit")) info.requireUpperLimit = node["requireUpperLimit"].Int(-1);
    return info;
}

const MergeAbleCharacterType* ReadHumanLevel(const ConfigNode& node, const ResourcesData& data) {
    return data.stickManMergeAbleTypes[node.Int(0, CountOf(data.stickManMergeAbleTypes) - 1)];
}

std::vector<int> ReadAmounts(const ConfigNode& node, std::size_t atLeast) {
    std::vector<int> amounts;
    for (const ConfigNode& amount : node.Items(atLeast)) amounts.push_back(amount.Int(0));
    return amounts;
}

}  // namespace stickworks
