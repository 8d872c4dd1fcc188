#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/render/gl/Texture.h"

namespace stickworks {

/// The one texture that holds the sprites and letters on show, each put there when it is first drawn. When it is full
/// it starts over, so it never grows.
class CanvasAtlas {
public:
    struct Entry {
        /// Texture coordinates of the picture's bottom left and top right.
        Rect place;
        /// What those corners are in the picture's own units: the SVG's, or ems from the pen.
        Rect bounds;
        /// The width of a texel in the same units.
        float texelSize = 0;

        Vector2 PlaceOf(const Vector2& point) const {
            return place.min + (point - bounds.min) / bounds.Size() * place.Size();
        }
    };

    /// The call is made just before it starts over: the last chance to draw with earlier entries.
    explicit CanvasAtlas(std::function<void()> beforeReset);

    const gl::Texture& GetTexture() const { return texture; }

    /// The SVG's own size.
    Vector2 SizeOf(const SpriteRef& sprite);
    /// With at least so many texels to a unit, up to a limit. Sizes come in steps, so that a sprite that grows or
    /// pulses is rasterised only a few times.
    Entry Get(const SpriteRef& sprite, float texelsPerUnit);
    /// The distance field of a glyph of the font, in all four channels. A blank has empty bounds.
    Entry GetGlyph(std::uint32_t glyph);

private:
    using Texel = glm::vec<4, std::uint8_t>;

    struct Shelf {
        glm::ivec2 next;
        int height = 0;
    };

    Entry Rasterise(const Sprite& sprite, int width);
    /// Takes the texels top row first.
    Rect Store(glm::ivec2 size, const std::function<Texel(int x, int y)>& texelAt);
    glm::ivec2 Allot(glm::ivec2 size);

    std::function<void()> beforeReset;
    gl::Texture texture;
    std::vector<Shelf> shelves;
    std::unordered_map<SpriteRef, Vector2> sizes;
    std::map<std::pair<SpriteRef, int>, Entry> sprites;
    std::unordered_map<std::uint32_t, Entry> glyphs;
};

}  // namespace stickworks
