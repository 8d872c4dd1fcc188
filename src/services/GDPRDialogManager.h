#pragma once

#include <functional>

#include "engine/scene/Script.h"

namespace stickworks {

/// Waits for the consent status, though not for ever, and then for as long as the player has the form to answer.
/// It destroys its object when it is done.
class GDPRDialogManager : public Script {
public:
    enum class TargetPlatform { Android, iOS };

    void Init(std::function<void()> onCompleteGDPRCheck, TargetPlatform targetPlatform);

private:
    Routine CoStartInit();

    std::function<void()> onComplete;
};

}  // namespace stickworks
