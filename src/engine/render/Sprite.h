#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace stickworks {

class Catalog;

/// A flat picture, kept as SVG so that it is sharp at any size. Every file of assets/icons is in the catalog under
/// its name without the ending.
struct Sprite {
    std::string svg;
    /// The edges that keep their size when an image stretches the picture (left, bottom, right, top), in the units of
    /// the SVG's own width and height. All 0 for a picture that is scaled whole.
    Vector4 border;
    /// How much of the border lies outside the image's rectangle, as a shadow does.
    Vector4 overhang;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// Takes the border from the root element's `data-border="left bottom right top"`, and likewise `data-overhang`.
SpriteRef MakeSprite(std::string svg);
/// The SVG's own width and height. Throws FatalError when its root element gives neither them nor a view box.
Vector2 SpriteSize(const Sprite& sprite);
/// Defines a sprite for every SVG file of a folder. A file is read when its sprite is first asked for.
void DefineSprites(Catalog& catalog, const std::filesystem::path& folder);

}  // namespace stickworks
