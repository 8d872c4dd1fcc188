#include "engine/widgets/Font.h"

#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "engine/Engine.h"

namespace stickworks {
namespace {

constexpr const char* MAIN_FONT = "Main";

}  // namespace

struct Font::Face {
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    /// Goes with the library.
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, file.c_str(), 0, &face->handle)) {
        throw FatalError("The font {} cannot be read. It comes with the package fonts-mplus.", file.string());
    }
    FT_Set_Pixel_Sizes(face->handle, 0, DistanceField::RESOLUTION);
    FT_Property_Set(face->library, "bsdf", "spread", &DistanceField::REACH);
}

Font::~Font() = default;

void Font::LoadInto(Catalog& catalog) {
    catalog.GetOrMake<Font>(MAIN_FONT, [] { return std::make_shared<Font>(FONT_FILE); });
}

const Font& Font::Main() {
    return *Asset<Font>(MAIN_FONT);
}

bool Font::Has(char32_t letter) const {
    return FT_Get_Char_Index(face->handle, letter) != 0;
}

float Font::Advance(char32_t letter) const {
    const auto [entry, isNew] = face->advances.try_emplace(letter);
    if (isNew && FT_Load_Char(face->handle, letter, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->handle->glyph->advance.x) / face->handle->units_per_EM;
    }
    return entry->second;
}

float Font::Width(std::u32string_view line) const {
    float width = 0;
    for (const char32_t letter : line) width += Advance(letter);
    return width;
}

DistanceField Font::Shape(char32_t letter) const {
    // By way of a bitmap: distances taken straight from the outline go wrong where its strokes overlap.
    const FT_GlyphSlot glyph = face->handle->glyph;
    if (FT_Load_Char(face->handle, letter, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || glyph->bitmap.rows == 0 ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF)) {
        return {};
    }

    DistanceField field{.size = {glyph->bitmap.width, glyph->bitmap.rows}};
    for (int row = 0; row < field.size.y; ++row) {
        const std::uint8_t* first = glyph->bitmap.buffer + row * glyph->bitmap.pitch;
        field.texels.insert(field.texels.end(), first, first + field.size.x);
    }
    const Vector2 corner(glyph->bitmap_left, glyph->bitmap_top - field.size.y);
    constexpr float EM = DistanceField::RESOLUTION;
    field.bounds = {corner / EM, (corner + Vector2(field.size)) / EM};
    return field;
}

}  // namespace stickworks
