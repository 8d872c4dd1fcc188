#include "engine/widgets/TextSizeGroup.h"

#include <algorithm>

#include "engine/widgets/Font.h"

namespace stickworks {

void TextSizeGroup::Add(Text& text) {
    members.push_back({.text = &text, .givenSize = text.format.fontSize});
}

void TextSizeGroup::OnEnable() {
    Script::OnEnable();
    Renew();
}

void TextSizeGroup::Renew() {
    float size = 0;
    bool any = false;
    for (Member& member : members) {
        const Rect box = member.text->GetWidget().LocalRect();
        // Laying a text out costs its shaping, so it is done again only when its words or its box change.
        if (!member.known || member.words != member.text->GetText() || member.box != box) {
            TextFormat format = member.text->format;
            format.fontSize = member.givenSize;
            member.words = member.text->GetText();
            member.box = box;
            member.fits = LayOutText(Font::Main(), member.words, format, box).fontSize;
            member.known = true;
        }
        // A text with no words yet, such as one that waits for its language, asks for nothing.
        if (member.words.empty()) continue;
        size = any ? std::min(size, member.fits) : member.fits;
        any = true;
    }
    if (!any) return;
    shared = size;
    for (Member& member : members) member.text->format.fontSize = std::min(member.givenSize, shared);
}

}  // namespace stickworks
