#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace stickworks {

/// A picture that a camera draws in place of the screen. An image can show it and a tool can read it back; the pixels
/// themselves are the painter's, with their colours multiplied by their alpha.
struct RenderTexture {
    glm::ivec2 size{256};
};

using RenderTextureRef = std::shared_ptr<const RenderTexture>;

}  // namespace stickworks
