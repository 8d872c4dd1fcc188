#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

class Catalog;

/// A letter's shape as distances from its edge, from which it can be drawn sharp at any size and thickness.
struct DistanceField {
    /// Texels to the em.
    static constexpr int RESOLUTION = 64;
    /// How far from the edge, in texels, the values run out: 0 outside, 128 on the edge, 255 inside.
    static constexpr int REACH = 14;

    glm::ivec2 size;
    /// Top row first. Empty for a blank.
    std::vector<std::uint8_t> texels;
    /// What it covers, in ems from the pen.
    Rect bounds;
};

/// A typeface: the widths of its letters for layout, and their shapes for drawing. Lengths are in ems.
class Font {
public:
    /// Throws FatalError when the file is missing or no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Loads the game's one font, for the catalog to keep.
    static void LoadInto(Catalog& catalog);
    /// That font, of the running engine.
    static const Font& Main();

    bool Has(char32_t letter) const;
    float Advance(char32_t letter) const;
    float Width(std::u32string_view line) const;
    DistanceField Shape(char32_t letter) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
};

}  // namespace stickworks
