#pragma once

#include "engine/core/Math.h"

/// The colours of the toy workshop, for the world and the screens alike.
namespace stickworks::Palette {

inline constexpr Color INK = Rgb(0x2B3557);
inline constexpr Color WHITE = Rgb(0xF7F9FC);
inline constexpr Color STEEL = Rgb(0x8E9BB3);
inline constexpr Color SAND = Rgb(0xF3DDB0);
inline constexpr Color CHARGE = Rgb(0x52E06B);
inline constexpr Color COIN = Rgb(0xFFC933);
inline constexpr Color RED = Rgb(0xFF5A5F);

inline constexpr Color BLUE = Rgb(0x4FA8FF);
inline constexpr Color GREEN = Rgb(0x3FD67E);
inline constexpr Color YELLOW = Rgb(0xFFD63A);
inline constexpr Color PINK = Rgb(0xFF6FA8);
inline constexpr Color ORANGE = Rgb(0xFF8A2B);
inline constexpr Color PURPLE = Rgb(0x9B6BFF);
inline constexpr Color TEAL = Rgb(0x22D3D3);
inline constexpr Color SLATE = Rgb(0x5A6788);
inline constexpr Color WOOD = Rgb(0xC98A52);

constexpr Color Lighter(const Color& color, float share) {
    return Lerp(color, Color(1, 1, 1, color.a), share);
}
/// Toward the ink, so that shades stay cool and never turn muddy.
constexpr Color Darker(const Color& color, float share) {
    return Lerp(color, Color(INK.r, INK.g, INK.b, color.a), share);
}

}  // namespace stickworks::Palette
