#pragma once

#include <optional>
#include <string>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace stickworks {

/// Outlined UTF-8 text that shrinks until it fits its box. On a world canvas it is the game's text in the world.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}) : text(std::move(text)) {}

    TextFormat format;
    /// A share of the font size, up to 0.18.
    float outlineWidth = 0;
    /// Fades with the text's colour, but is not tinted by it.
    Color outlineColor{0, 0, 0, 1};

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    /// The width that it needs on one line at its full size.
    float PreferredWidth() const;
    /// In the object's own space. Worked out when asked for, and kept until the text, its format or its box changes.
    const TextLayout& Layout() const;

private:
    struct Setting {
        TextFormat format;
        Rect box;
        TextLayout layout;
    };

    std::string text;
    mutable std::optional<Setting> setting;
};

}  // namespace stickworks
