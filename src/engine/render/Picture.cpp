/*
 * Writes a picture as a PNG through SDL_image, from a copy with its rows reversed, because
 * pictures count from the bottom and image files from the top.
 */
#include "engine/render/Picture.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/FatalError.h"

namespace stickworks {

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> topDown;
    topDown.reserve(pixels.size());
    for (auto rowEnd = pixels.end(); rowEnd != pixels.begin(); rowEnd -= width) {
        topDown.insert(topDown.end(), rowEnd - width, rowEnd);
    }
    // The surface borrows the pixels of topDown, which must therefore outlive it. A row takes four
    // bytes a pixel.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw FatalError("The picture {} cannot be written: {}", file.string(), SDL_GetError());
    }
}

}  // namespace stickworks
