#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/widgets/DistanceField.h"

namespace stickworks {

class Catalog;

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
