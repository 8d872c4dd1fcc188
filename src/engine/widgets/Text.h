#pragma once

#include <string>

#include "engine/widgets/Graphic.h"

namespace stickworks {

/// Outlined UTF-8 text that shrinks until it fits its box. On a world canvas it is the game's text in the world.
class Text : public Graphic {
public:
    const std::string& GetText() const;
    void SetText(std::string value);

    /// The width that it needs on one line at its full size.
    float PreferredWidth() const;
};

}  // namespace stickworks
