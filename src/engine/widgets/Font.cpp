/*
 * Reads one font file through two libraries and joins them by glyph number. Set has HarfBuzz turn
 * a line into numbered, placed glyphs; Shape takes such a number, loads the outline from FreeType
 * and lets Tracer flatten it into the edges that DistanceField::Around needs. Both scale the
 * font's own units, Set to ems and Shape to texels.
 */
#include "engine/widgets/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/Engine.h"

namespace stickworks {
namespace {

constexpr const char* MAIN_FONT = "Main";

/// Follows a letter's outline and keeps it as straight edges.
struct Tracer {
    /// In texels.
    static constexpr float CURVE_STEP = 2.5f;

    float texelsPerUnit = 0;
    Vector2 pen;
    std::vector<DistanceField::Edge> edges;

    Vector2 Scaled(const FT_Vector* point) const { return Vector2(point->x, point->y) * texelsPerUnit; }
    void LineTo(const Vector2& end) { edges.push_back({std::exchange(pen, end), end}); }

    void CurveTo(const Vector2& first, const Vector2& second, const Vector2& end) {
        // A copy, because LineTo moves the pen while the curve still needs its start.
        const Vector2 start = pen;
        // Ends 10 texels apart give 6 edges; the minimum of 2 keeps a curve that returns to its
        // start from vanishing.
        const int steps = 2 + static_cast<int>(glm::distance(start, end) / CURVE_STEP);
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // Three points interpolated at t, run through a quadratic curve at the same t, give
            // the point of the cubic one.
            LineTo(
                QuadraticBezier({Lerp(start, first, t), 0}, {Lerp(first, second, t), 0}, {Lerp(second, end, t), 0}, t));
        }
        LineTo(end);
    }

    // Adds no edge, since FreeType itself closes a contour with a line back to its start.
    // Returning 0 here and below lets the decomposition go on.
    static int Move(const FT_Vector* end, void* user) {
        auto& tracer = *static_cast<Tracer*>(user);
        tracer.pen = tracer.Scaled(end);
        return 0;
    }

    static int Line(const FT_Vector* end, void* user) {
        auto& tracer = *static_cast<Tracer*>(user);
        tracer.LineTo(tracer.Scaled(end));
        return 0;
    }

    static int Quadratic(const FT_Vector* control, const FT_Vector* end, void* user) {
        auto& tracer = *static_cast<Tracer*>(user);
        // The same curve as a cubic: each inner point lies two thirds of the way from its end to
        // the control point, so 0 and 3 give 2.
        const auto towardControl = [&](const Vector2& from) { return Lerp(from, tracer.Scaled(control), 2.f / 3); };
        tracer.CurveTo(towardControl(tracer.pen), towardControl(tracer.Scaled(end)), tracer.Scaled(end));
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* end, void* user) {
        auto& tracer = *static_cast<Tracer*>(user);
        tracer.CurveTo(tracer.Scaled(first), tracer.Scaled(second), tracer.Scaled(end));
        return 0;
    }
};

}  // namespace

/// FreeType draws the outlines, HarfBuzz sets the lines; both read the same file.
struct Font::Face {
    // Runs also when Font's constructor throws; shaper is then still null, which HarfBuzz accepts.
    ~Face() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    /// Goes with the library.
    FT_Face handle = nullptr;
    /// At the scale of the font's own units.
    hb_font_t* shaper = nullptr;
};

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, file.c_str(), 0, &face->handle)) {
        throw FatalError("The font {} cannot be read. It comes with the package fonts-mplus.", file.string());
    }
    hb_blob_t* const blob = hb_blob_create_from_file_or_fail(file.c_str());
    hb_face_t* const shaped = hb_face_create(blob, 0);
    face->shaper = hb_font_create(shaped);
    // The font keeps its own hold on the face, and the face on the blob, so only the local
    // references end here.
    hb_face_destroy(shaped);
    hb_blob_destroy(blob);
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

std::vector<Font::Glyph> Font::Set(std::u32string_view line) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const auto length = static_cast<int>(line.size());
    // Offset 0 and the full length make each glyph's cluster an index into the line, which becomes
    // Glyph::letter.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(line.data()), length, 0, length);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face->shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* const places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    const float perUnit = 1.f / static_cast<float>(face->handle->units_per_EM);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint is the glyph's number and no longer a character.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, Vector2(places[i].x_offset, places[i].y_offset) * perUnit,
                     static_cast<float>(places[i].x_advance) * perUnit};
    }
    return glyphs;
}

float Font::Width(std::u32string_view line) const {
    float width = 0;
    for (const Glyph& glyph : Set(line)) width += glyph.advance;
    return width;
}

// Overwrites the face's one glyph slot despite being const, so calls on the same font must not
// overlap.
DistanceField Font::Shape(std::uint32_t glyph) const {
    // FreeType's own distance renderers take many milliseconds a letter, which would stall every new window.
    constexpr FT_Outline_Funcs STROKES{Tracer::Move, Tracer::Line, Tracer::Quadratic, Tracer::Cubic};
    Tracer tracer{DistanceField::RESOLUTION / face->handle->units_per_EM};
    // Unscaled loading gives font units without a size being set. After a failure, or for a space,
    // there are no edges and the field is empty.
    if (FT_Load_Glyph(face->handle, glyph, FT_LOAD_NO_SCALE) == 0) {
        FT_Outline_Decompose(&face->handle->glyph->outline, &STROKES, &tracer);
    }
    return DistanceField::Around(tracer.edges);
}

}  // namespace stickworks
