#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace stickworks {

/// Shows a sprite: stretched if it has a border, else as large as fits in its own proportions. Without a sprite it is
/// a plain rectangle. On a world canvas it is the game's sprite in the world.
class Image : public Graphic {
public:
    explicit Image(SpriteRef sprite = nullptr) : sprite(std::move(sprite)) {}

    SpriteRef sprite;
    /// Canvas units to one unit of the sprite's border. A border that the image has no room for shrinks evenly, so
    /// round ends stay round.
    float borderScale = 1;

    /// What a camera draws, stretched over the rectangle in place of the sprite.
    RenderTextureRef texture;

    /// Fills the rectangle in place of the sprite, with a shader of assets/shaders/canvas such as "Iris".
    MaterialRef material;
    /// Hold over the material's.
    PropertyBlock properties;
};

}  // namespace stickworks
