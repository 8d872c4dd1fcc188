/*
 * Packs sprites and glyphs into one square texture as they are asked for, and remembers where each
 * one went. A lookup that misses makes the picture, and Store copies it to a spot that Allot finds
 * on a shelf, a horizontal strip filled from left to right. When no shelf can be added, everything
 * is forgotten at once, so an entry is good only until the next call that may store something.
 */
#include "engine/widgets/CanvasAtlas.h"

#include <SDL_image.h>

#include "engine/core/FatalError.h"
#include "engine/widgets/Font.h"

namespace stickworks {
namespace {

// In texels.
constexpr int ATLAS_SIZE = 2048;
constexpr float SMALLEST_SPRITE = 16;
constexpr float LARGEST_SPRITE = 724;
/// Transparent, around every entry, so that filtering never reaches a neighbour.
constexpr int GUTTER = 2;
// Shelf heights are multiples of this, so that pictures of nearly the same height share a shelf.
constexpr int SHELF_STEP = 16;

constexpr float STEPS_PER_DOUBLING = 2;

}  // namespace

CanvasAtlas::CanvasAtlas(std::function<void()> beforeReset)
    : beforeReset(std::move(beforeReset)), texture(glm::ivec2(ATLAS_SIZE), gl::Texture::Format::Rgba) {}

Vector2 CanvasAtlas::SizeOf(const SpriteRef& sprite) {
    const auto found = sizes.find(sprite);
    return found != sizes.end() ? found->second : sizes[sprite] = SpriteSize(*sprite);
}

CanvasAtlas::Entry CanvasAtlas::Get(const SpriteRef& sprite, float texelsPerUnit) {
    const Vector2 size = SizeOf(sprite);
    const float longSide = std::max(size.x, size.y);
    const float wanted = std::clamp(longSide * texelsPerUnit, SMALLEST_SPRITE, LARGEST_SPRITE);
    // Rounds up to the next half power of two: 100 texels become 128, and 130 become 181.
    // LARGEST_SPRITE lies just below 2 to the power of 9.5, so rounding hardly lifts it.
    const float stepped = std::exp2(std::ceil(std::log2(wanted) * STEPS_PER_DOUBLING) / STEPS_PER_DOUBLING);
    const int width = std::max(static_cast<int>(stepped * size.x / longSide), 1);

    if (const auto found = sprites.find({sprite, width}); found != sprites.end()) return found->second;
    const Entry entry = Rasterise(*sprite, width);
    // Inserted only now, because rasterising may empty this map when the atlas starts over.
    return sprites[{sprite, width}] = entry;
}

CanvasAtlas::Entry CanvasAtlas::GetGlyph(std::uint32_t glyph) {
    if (const auto found = glyphs.find(glyph); found != glyphs.end()) return found->second;
    const DistanceField field = Font::Main().Shape(glyph);
    const Rect place = Store(field.size, [&](int x, int y) { return Texel(field.texels[y * field.size.x + x]); });
    return glyphs[glyph] = {place, field.bounds, 1.f / DistanceField::RESOLUTION};
}

CanvasAtlas::Entry CanvasAtlas::Rasterise(const Sprite& sprite, int width) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source.get(), width, 0),
                                                                           SDL_FreeSurface);
    if (!surface) throw FatalError("An icon cannot be drawn ({}): {:.80}", SDL_GetError(), sprite.svg);

    const glm::ivec2 texels(surface->w, surface->h);
    const Rect place = Store(texels, [&](int x, int y) {
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        // Colour is multiplied by alpha, as the painter's blending expects; adding 127 rounds the
        // division. White at alpha 128 gives (32640 + 127) / 255 = 128.
        return Texel((glm::ivec3(bytes[0], bytes[1], bytes[2]) * int{bytes[3]} + 127) / 255, bytes[3]);
    });

    // The surface is rounded up to whole texels, at its right and its bottom.
    const Vector2 size = SpriteSize(sprite);
    const float texelSize = size.x / width;
    const Vector2 covered = Vector2(texels) * texelSize;
    // The top edges are aligned, so the spare part hangs below 0. A 100 by 33 picture, 16 texels
    // wide, has texels of 6.25 units; 6 rows cover 37.5, and the bottom lies at -4.5.
    return {place, {{0, size.y - covered.y}, {covered.x, size.y}}, texelSize};
}

Rect CanvasAtlas::Store(glm::ivec2 size, const std::function<Texel(int x, int y)>& texelAt) {
    const glm::ivec2 padded = size + 2 * GUTTER;
    std::vector<Texel> block(padded.x * padded.y);
    for (int y = 0; y < size.y; ++y) {
        // Turns the rows over, as place.min is the bottom left: of 10 rows, the top one lands in
        // row 11 of the padded 14. The gutter is written along as zeros, over whatever was there
        // before a restart.
        for (int x = 0; x < size.x; ++x) block[(GUTTER + size.y - 1 - y) * padded.x + GUTTER + x] = texelAt(x, y);
    }
    // Comes before the write, because it may trigger the callback that still draws with the old
    // texels.
    const glm::ivec2 corner = Allot(padded);
    texture.Write(corner, padded, block.data());
    return {Vector2(corner + GUTTER) / float{ATLAS_SIZE}, Vector2(corner + GUTTER + size) / float{ATLAS_SIZE}};
}

glm::ivec2 CanvasAtlas::Allot(glm::ivec2 size) {
    // Rounds up to a whole step: 20 becomes 32, while 16 stays 16.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.next.x + size.x <= ATLAS_SIZE) {
            return std::exchange(shelf.next, shelf.next + glm::ivec2(size.x, 0));
        }
    }

    int bottom = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    if (bottom + height > ATLAS_SIZE) {
        // Has to run while the old texels are in place, since queued quads still point at them.
        beforeReset();
        shelves.clear();
        sizes.clear();
        sprites.clear();
        glyphs.clear();
        bottom = 0;
    }
    shelves.push_back({{size.x, bottom}, height});
    return {0, bottom};
}

}  // namespace stickworks
