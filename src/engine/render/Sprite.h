#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace stickworks {

/// A flat picture, kept as SVG so that it is sharp at any size. Every file of assets/icons is in the catalog under
/// its name without the ending.
struct Sprite {
    std::string svg;
    /// The edges that keep their size when an image stretches the picture (left, bottom, right, top), in the units of
    /// the SVG's own width and height. All 0 for a picture that is scaled whole.
    Vector4 border;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace stickworks
