#pragma once

#include <vector>

#include "game/components/ECSDefinition.h"
#include "game/data/AUnlockRequireInfo.h"

namespace stickworks {

class CameraMoveableArea;

/// The sign that stands in a locked machine's place and shows its price.
class UnlockRequireObject : public Attachment {
public:
    UnlockRequireInfo unlockRequireInfo;
    /// The machines that must be open first, and those that open with this one.
    std::vector<EntityComponent*> unlockInAdvance_machineList;
    std::vector<EntityComponent*> groupOfLockedGenerators;
    /// Opening it reveals the level of an area that has this camera point.
    bool cameraMoveAfterUnlock = false;
    CameraMoveableArea* nextMoveableArea = nullptr;

    /// They glow while the price can be paid.
    std::vector<Renderer*> groundRenderers;
    ColliderTriggerListener* lockTriggerListener = nullptr;
    Image* lockIconRenderer = nullptr;
    /// Under the padlock: how many of the machines to open first are open, of how many.
    Text* heldBackCountText = nullptr;
    Image* coinIconRenderer = nullptr;
    Text* requireMoneyText = nullptr;
    Image* adsIconRenderer = nullptr;
    Text* requireAdsCountText = nullptr;
    Image* humanIconRenderer = nullptr;
    /// On the human: the level that it asks for.
    Text* requireHumanLevelText = nullptr;

    /// It shows the padlock in place of its price, and takes no tap.
    bool IsHeldBack() const;
    void SetHeldBack(bool heldBack);
};

}  // namespace stickworks
