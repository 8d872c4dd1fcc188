/*
 * Writes the icons as SVG text. Draw turns a look's skin into gradient stops, sorts the drawings
 * of its traits into those behind the body and those in front, and puts them with a face into one
 * frame. SVG paints in document order, so the place in the frame decides what covers what.
 */
#include "content/art/stickman/Icon.h"

#include <fmt/format.h>

#include "content/art/Palette.h"

namespace stickworks {
namespace {

/// Everything is filled with his skin and outlined in ink, unless it says otherwise.
constexpr std::string_view FRAME =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
<defs><linearGradient id="skin" gradientUnits="userSpaceOnUse" x1="48" y1="16" x2="76" y2="120">{stops}</linearGradient></defs>
<g fill="url(#skin)" stroke="#2B3557" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">{behind}
<path d="M54 63Q46 66 31 84C24 93 35 102 42 94L50 85Q50 98 44 112C40 125 56 128 60 117L64 106 68 117C72 128 88 125 84 112
Q78 98 78 85L86 94C93 102 104 93 97 84Q82 66 74 63Z"/><circle cx="64" cy="41" r="26"/>{inFront}</g></svg>)svg";

constexpr std::string_view FACE = R"svg(<g stroke="none">
<path fill="#FFFFFF" opacity="0.55" d="M44 34Q47 22 59 20Q62 23 58 25Q51 27 48 34Q45 37 44 34Z"/>
<g fill="#FFFFFF"><ellipse cx="54.5" cy="40" rx="7" ry="8.5"/><ellipse cx="73.5" cy="40" rx="7" ry="8.5"/></g>
<g fill="#2B3557"><ellipse cx="55.5" cy="40.5" rx="4" ry="5.2"/><ellipse cx="72.5" cy="40.5" rx="4" ry="5.2"/></g></g>
<path fill="none" stroke-width="3.5" d="M57 54Q64 60 71 54"/>)svg";

// The last stroke is only half a unit long: the round caps of the frame's group make it the dot.
constexpr std::string_view QUESTION_MARK =
    R"svg(<path fill="none" stroke="#F7F9FC" stroke-width="7" d="M54 34C54 23 74 23 74 34C74 41 64 40 64 47M64 57V57.5"/>)svg";

/// The colours of his skin from head to foot.
std::vector<Color> SkinOf(const Look& look) {
    using namespace Palette;
    const Color color = look.color;
    // The first finish that applies wins, so a rainbow look that also glows gets just the rainbow.
    if (look.finish.rainbow > 0) return {PINK, YELLOW, GREEN, BLUE, PURPLE};
    if (look.finish.metal > 0)
        return {Lighter(color, 0.8f), color, Darker(color, 0.25f), Lighter(color, 0.7f), color, Darker(color, 0.3f)};
    // The glow lightens the head's end only, from 0.15 without any to 0.75 at full glow.
    return {Lighter(color, 0.15f + 0.6f * look.finish.glow), color, Darker(color, 0.1f)};
}

std::string Draw(const Look& look, std::string_view face) {
    std::string stops;
    const std::vector<Color> skin = SkinOf(look);
    for (std::size_t i = 0; i < skin.size(); ++i) {
        const glm::ivec4 rgb(glm::round(skin[i] * 255.f));
        // Five colours land at 0.00, 0.25, 0.50, 0.75 and 1.00. There must be at least two, or
        // this divides by zero.
        stops += fmt::format(R"(<stop offset="{:.2f}" stop-color="#{:02X}{:02X}{:02X}"/>)", i / (skin.size() - 1.0),
                             rgb.r, rgb.g, rgb.b);
    }

    std::string behind;
    std::string inFront(face);
    // Traits in front come after the face and cover it. Within each group, later traits cover
    // earlier ones.
    for (const Trait& trait : look.traits) (trait.drawnInFront ? inFront : behind) += trait.drawing;
    return fmt::format(FRAME, fmt::arg("stops", stops), fmt::arg("behind", behind), fmt::arg("inFront", inFront));
}

}  // namespace

std::string StickManIcon(const Look& look) {
    return Draw(look, FACE);
}

std::string UnknownStickManIcon() {
    // A look of a colour alone has no traits, so the icon gives nothing away about the level.
    return Draw({Palette::SLATE}, QUESTION_MARK);
}

}  // namespace stickworks
