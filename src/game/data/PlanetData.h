#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace stickworks {

class ALoopRewardInfo;
class Template;
struct SkinData;

/// The look of one planet. The planets come round again after the last.
struct PlanetData {
    /// The planet as the map shows it.
    const Template* planetGraphicTemplate = nullptr;
    /// The rocket station's gate, the ground, the quay and the sea.
    MaterialRef rawMat;
    MaterialRef patternMat;
    MaterialRef portMat;
    MaterialRef seaPort;
    MaterialRef skybox;
};

/// A planet's second reward.
struct LoopRewardDataElement {
    /// The planet's index + 1.
    int getLoopIndex = 0;
    std::shared_ptr<const ALoopRewardInfo> loopRewardInfo;
};

/// The diamonds that each planet pays from some index on.
struct LoopDiamondGetInfo {
    int applyStartLoopCount = 0;
    int getAmount = 0;
};

struct LoopRewardData {
    std::vector<LoopRewardDataElement> loopRewardInfos;
    /// At least two, in the order of their first planets.
    std::vector<LoopDiamondGetInfo> loopDiamondGetInfos;
    SpriteRef coinImage;
    SpriteRef loopDiamondImage;

    /// Null for a planet that has none.
    const ALoopRewardInfo* SecondRewardOf(int planetIndex) const {
        const auto found = std::ranges::find(loopRewardInfos, planetIndex + 1, &LoopRewardDataElement::getLoopIndex);
        return found == loopRewardInfos.end() ? nullptr : found->loopRewardInfo.get();
    }

    /// The planet reward that is this skin, or null.
    const LoopRewardDataElement* RewardOfSkin(const SkinData& skin) const;

    int GetDiamondAmountFromCurrentLoopCount(int index) const {
        std::size_t step = 0;
        while (step + 1 < loopDiamondGetInfos.size() && loopDiamondGetInfos[step + 1].applyStartLoopCount <= index) {
            ++step;
        }
        return loopDiamondGetInfos[step].getAmount;
    }
};

}  // namespace stickworks
