#pragma once

#include "engine/scene/Scene.h"

namespace stickworks {

/// Fades everything on and under its object together.
class CanvasGroup : public Attachment {
public:
    float alpha = 1;
    /// False lets touches through everything in the group.
    bool takesTouches = true;
};

}  // namespace stickworks
