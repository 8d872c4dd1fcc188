/*
 * Sets a text in a box in two stages. Fit looks for the font size and the lines that go with it,
 * and cuts them if even the smallest size is too large; LayOutText then aligns those lines and
 * places their glyphs. Widths and extents are in ems until LayOutText multiplies them by the size,
 * which is why Fit divides the room by the size before it breaks or cuts lines.
 */
#include "engine/widgets/TextLayout.h"

#include <ranges>
#include <span>

#include <linebreak.h>
#include <linebreakdef.h>

#include "engine/widgets/Font.h"
#include "engine/widgets/Utf8.h"

namespace stickworks {
namespace {

using Lines = std::vector<std::u32string>;

// In ems. The baseline lies where capitals, digits and kanji look centred in a line one em high.
constexpr float LINE_PITCH = 1.3f;
constexpr float BASELINE_DROP = 0.87f;

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
// Keeps rounding from shrinking a text whose box is exactly as wide as the text.
constexpr float ROUNDING_SLACK = 1.0001f;
constexpr float SHRINK_STEP = 0.95f;
constexpr char32_t ELLIPSIS = U'…';

/// A small kana or the long vowel mark, which the Unicode rules let a line start with unless it is set strictly, as
/// Japanese is.
bool IsConditionalJapaneseStarter(char32_t letter) {
    static const std::span<const LineBreakProperties> classes = [] {
        std::size_t count = 0;
        while (lb_prop_default[count].prop != LBP_Undefined) ++count;
        return std::span(lb_prop_default, count);
    }();
    // The ranges are sorted, so this finds the first one that ends at or after the letter. The
    // letter may still lie in a gap before it, hence the test of its start.
    const auto found = std::ranges::lower_bound(classes, letter, {}, &LineBreakProperties::end);
    return found != classes.end() && found->start <= letter && found->prop == LBP_CJ;
}

/// Whether a line may end after each letter of a paragraph.
std::vector<bool> BreakOpportunities(std::u32string_view paragraph) {
    static const bool initialised = (init_linebreak(), true);
    (void)initialised;
    std::vector<char> breaks(paragraph.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(paragraph.data()), paragraph.size(), nullptr, breaks.data());
    std::vector<bool> opportunities(paragraph.size());
    // The last letter's entry stays false; AppendWrapped takes the end of the paragraph as a break
    // without asking.
    for (std::size_t i = 0; i + 1 < paragraph.size(); ++i) {
        opportunities[i] = breaks[i] != LINEBREAK_NOBREAK && !IsConditionalJapaneseStarter(paragraph[i + 1]);
    }
    return opportunities;
}

std::u32string_view WithoutTrailingSpaces(std::u32string_view line) {
    return line.substr(0, line.find_last_not_of(U' ') + 1);
}

/// A word that is wider than the room gets a line to itself.
void AppendWrapped(Lines& lines, const Font& font, std::u32string_view paragraph, float room) {
    const std::vector<bool> mayEndAfter = BreakOpportunities(paragraph);
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    const auto lineUpTo = [&](std::size_t end) { return WithoutTrailingSpaces(paragraph.substr(start, end - start)); };
    for (std::size_t end = 1; end <= paragraph.size(); ++end) {
        if (end < paragraph.size() && !mayEndAfter[end - 1]) continue;
        // A line is closed at the previous break once the text up to this one is too wide. With
        // room for "aa bb", the text "aa bb cc" has breaks at 3, 6 and 8; at 8 it is too wide, so
        // "aa bb" is stored and the next line starts at 6. Without the first test, a single word
        // that is too wide would leave an empty line before it.
        if (lastBreak > start && font.Width(lineUpTo(end)) > room) {
            lines.emplace_back(lineUpTo(lastBreak));
            start = lastBreak;
        }
        lastBreak = end;
    }
    // An empty paragraph still adds its empty line, so a blank line keeps its height.
    lines.emplace_back(paragraph.substr(start));
}

Lines BreakLines(const Font& font, std::u32string_view text, float room) {
    Lines lines;
    for (const auto paragraph : std::views::split(text, U'\n')) {
        AppendWrapped(lines, font, {paragraph.begin(), paragraph.end()}, room);
    }
    return lines;
}

Vector2 Extent(const Font& font, const Lines& lines) {
    // The first line takes 1 em and each further one 1.3, so three lines are 3.6 ems high. No
    // lines count as one.
    Vector2 extent(0, 1 + LINE_PITCH * (std::max<float>(lines.size(), 1) - 1));
    for (const auto& line : lines) extent.x = std::max(extent.x, font.Width(line));
    return extent;
}

void CutToFit(Lines& lines, const Font& font, const Vector2& room) {
    while (lines.size() > 1 && Extent(font, lines).y > room.y) {
        lines.pop_back();
        lines.back() += ELLIPSIS;
    }
    // Each pass puts one ellipsis in place of the last two letters, so the line gets shorter by
    // one: "abcd", "ab…", "a…", "…".
    for (auto& line : lines) {
        while (line.size() > 1 && font.Width(line) > room.x) line.replace(line.size() - 2, 2, 1, ELLIPSIS);
    }
}

/// The lines at the largest size at which they fit.
std::pair<Lines, float> Fit(const Font& font, std::u32string_view text, const TextFormat& format, const Vector2& room) {
    for (float size = format.fontSize;; size = std::max(size * SHRINK_STEP, format.minFontSize)) {
        Lines lines = BreakLines(font, text, format.wraps ? room.x / size : UNLIMITED);
        const Vector2 largest = room / Extent(font, lines);
        // The size at which these very lines would just fit: in a room 300 wide, a line of 10 ems
        // gives 30.
        const float fitting = std::min({size, largest.x, largest.y});
        // At a smaller size a wrapped text may need fewer lines, so it gets there in steps.
        if (format.wraps && fitting < size * SHRINK_STEP && size > format.minFontSize) continue;
        // The smaller of the two is compared, because the format's smallest size may be above its
        // font size.
        if (fitting >= std::min(size, format.minFontSize)) return {std::move(lines), fitting};
        size = std::min(size, format.minFontSize);
        CutToFit(lines, font, room / size);
        return {std::move(lines), size};
    }
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextFormat& format, const Rect& box) {
    const auto limit = [](float length) { return length > 0 ? length * ROUNDING_SLACK : UNLIMITED; };
    const auto [lines, size] = Fit(font, DecodeUtf8(text), format, {limit(box.Size().x), limit(box.Size().y)});

    const Vector2 extent = Extent(font, lines) * size;
    // The alignment shares out the space left over: a text 120 wide in a box of 200, aligned at
    // 0.5, starts 40 from the left.
    const Vector2 corner = box.min + (box.Size() - extent) * format.alignment;
    TextLayout layout{.fontSize = size, .bounds = {corner, corner + extent}};
    Vector2 pen(0, layout.bounds.max.y - BASELINE_DROP * size);
    for (const auto& line : lines) {
        pen.x = corner.x + (extent.x - font.Width(line) * size) * format.alignment.x;
        for (const Font::Glyph& glyph : font.Set(line)) {
            layout.letters.push_back({line[glyph.letter], glyph.index, pen + glyph.offset * size});
            pen.x += glyph.advance * size;
        }
        pen.y -= LINE_PITCH * size;
    }
    return layout;
}

}  // namespace stickworks
