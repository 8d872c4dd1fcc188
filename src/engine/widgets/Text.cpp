/*
 * Keeps the last layout together with the format and the box that it was made for, and sets the
 * text again only when one of these differs or SetText has dropped it.
 */
#include "engine/widgets/Text.h"

#include "engine/widgets/Font.h"

namespace stickworks {

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    setting.reset();
}

float Text::PreferredWidth() const {
    return LayOutText(Font::Main(), text, format, {}).bounds.Size().x;
}

const TextLayout& Text::Layout() const {
    const Rect box = GetWidget().LocalRect();
    if (!setting || setting->format != format || setting->box != box) {
        setting = {format, box, LayOutText(Font::Main(), text, format, box)};
    }
    return setting->layout;
}

}  // namespace stickworks
