#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace stickworks {

/// Nothing unless the whole text is one finite number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

/// Two numbers with the separator between them, such as 540x960.
inline std::optional<Vector2> ParsePair(std::string_view text, char separator) {
    const std::size_t split = text.find(separator);
    if (split == std::string_view::npos) return std::nullopt;
    const auto x = ParseNumber<float>(text.substr(0, split));
    const auto y = ParseNumber<float>(text.substr(split + 1));
    return x && y ? std::optional(Vector2(*x, *y)) : std::nullopt;
}

}  // namespace stickworks
