#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

class Font;

/// Points of a rectangle as shares of its size, for anchors, pivots and the alignment of text.
namespace Align {
inline constexpr Vector2 TOP_LEFT{0, 1};
inline constexpr Vector2 TOP{0.5f, 1};
inline constexpr Vector2 TOP_RIGHT{1, 1};
inline constexpr Vector2 LEFT{0, 0.5f};
inline constexpr Vector2 CENTER{0.5f, 0.5f};
inline constexpr Vector2 RIGHT{1, 0.5f};
inline constexpr Vector2 BOTTOM_LEFT{0, 0};
inline constexpr Vector2 BOTTOM{0.5f, 0};
inline constexpr Vector2 BOTTOM_RIGHT{1, 0};
}  // namespace Align

/// How a text is set in its box.
struct TextFormat {
    /// The em, in canvas units, when there is room.
    float fontSize = 48;
    /// It shrinks no further than this. What still does not fit is cut off with an ellipsis.
    float minFontSize = 0;
    Vector2 alignment = Align::CENTER;
    /// Breaks lines where the Unicode rules allow, between words and between Japanese letters, and never before a small
    /// kana or a long vowel mark. A line feed always breaks.
    bool wraps = false;

    bool operator==(const TextFormat&) const = default;
};

/// The glyphs of a text, each at its place in a box.
struct TextLayout {
    struct Letter {
        /// The first of the letters that it shows.
        char32_t code = 0;
        /// The font's number of its shape.
        std::uint32_t glyph = 0;
        /// The left end of its baseline.
        Vector2 pen;
    };

    std::vector<Letter> letters;
    /// What is left of the format's size after shrinking.
    float fontSize = 0;
    /// Around all its lines.
    Rect bounds;
};

/// A box without width, or without height, sets no limit in that direction.
TextLayout LayOutText(const Font& font, std::string_view text, const TextFormat& format, const Rect& box);

}  // namespace stickworks
