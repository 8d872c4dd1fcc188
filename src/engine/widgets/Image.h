#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace stickworks {

/// Shows a sprite: stretched if it has a border, else as large as fits in its own proportions. Without a sprite it is
/// a plain rectangle. On a world canvas it is the game's sprite in the world.
class Image : public Graphic {
public:
    explicit Image(SpriteRef sprite = nullptr) : sprite(std::move(sprite)) {}

    SpriteRef sprite;
};

}  // namespace stickworks
