#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace stickworks {

/// The surfaces that take each planet's look. They belong to the main scene and outlive the stage.
class BackGroundObjects : public Attachment {
public:
    std::vector<Renderer*> groundRenderers;
    std::vector<Renderer*> portRenderers;
    std::vector<Renderer*> seaRenderers;
};

}  // namespace stickworks
