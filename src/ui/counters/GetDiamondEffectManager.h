#pragma once

#include "ui/frame/AUISystemSubManager.h"

namespace stickworks {

/// Flies the diamonds that a window has sent off, and announces each gain as it arrives.
class GetDiamondEffectManager : public AUISystemSubManager, public IUpdateSystemSubManager {
public:
    void OnUpdate(float deltaTime) override;
};

}  // namespace stickworks
