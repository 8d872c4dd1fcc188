#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/widgets/DistanceField.h"

namespace stickworks {

class Catalog;

/// A typeface: how it sets a line of letters, for layout, and the shapes of its glyphs, for drawing. Lengths are in
/// ems.
class Font {
public:
    /// One glyph of a set line.
    struct Glyph {
        /// The font's own number of the shape.
        std::uint32_t index = 0;
        /// The first letter of the line that it shows; a ligature shows several.
        std::size_t letter = 0;
        /// Where it is drawn, from the pen.
        Vector2 offset;
        /// How far the pen then moves on.
        float advance = 0;
    };

    /// Throws FatalError when the file is missing or no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Loads the game's one font, for the catalog to keep.
    static void LoadInto(Catalog& catalog);
    /// That font, of the running engine.
    static const Font& Main();

    bool Has(char32_t letter) const;
    /// The line's glyphs in order, placed with the font's kerning and its own positioning of marks and letters.
    std::vector<Glyph> Set(std::u32string_view line) const;
    float Width(std::u32string_view line) const;
    DistanceField Shape(std::uint32_t glyph) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
};

}  // namespace stickworks
