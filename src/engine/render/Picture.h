#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

/// Pixels in memory, eight bits to a channel, with colours that are not multiplied by alpha.
struct Picture {
    using Pixel = glm::vec<4, std::uint8_t>;

    int width = 0;
    int height = 0;
    /// Row by row from the bottom, as screen points count.
    std::vector<Pixel> pixels;

    /// From the bottom left.
    Color At(int x, int y) const { return Color(pixels[y * width + x]) / 255.f; }
    /// Throws FatalError when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace stickworks
