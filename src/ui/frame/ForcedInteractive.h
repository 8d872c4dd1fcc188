#pragma once

#include "engine/scene/Attachment.h"
#include "game/state/Enumerations.h"

namespace stickworks {

/// What the game imposes on the button of its object, whatever that button's manager decides.
struct ForcedInteractive : Attachment {
    using ForceMode = stickworks::ForceMode;

    ForceMode forceMode = ForceMode::nonFored;
    /// False keeps the merge button off for good.
    bool forcedInteractive = true;
};

}  // namespace stickworks
