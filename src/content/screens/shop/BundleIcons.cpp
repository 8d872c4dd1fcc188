/*
 * Makes SVG sprites that show two to four copies of one figure as a group. DefineBundleIcons
 * registers a maker for each level and count. A maker fetches the single figure, and HuddleIcon
 * strips its outer tag and repeats the rest once per place.
 */
#include "content/screens/shop/BundleIcons.h"

#include <fmt/format.h>

#include "content/art/stickman/StickMan.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace stickworks::screens {
namespace {

struct Place {
    float x;
    float y;
    float scale;
};

/// From the back to the front, in the units of a 128 wide icon, from its middle.
const std::vector<Place>& Huddle(int count) {
    static const std::vector<Place> two{{-24, 4, 0.8f}, {24, 8, 0.8f}};
    static const std::vector<Place> three{{0, -10, 0.7f}, {-30, 16, 0.74f}, {30, 16, 0.74f}};
    static const std::vector<Place> four{{-20, -14, 0.62f}, {22, -14, 0.62f}, {-36, 18, 0.66f}, {34, 18, 0.66f}};
    // Any count but 2 or 3 gets the four places; the caller asks for 2 to 4 only.
    return count == 2 ? two : count == 3 ? three : four;
}

/// What lies within the outer element of an SVG.
std::string_view Inside(std::string_view svg) {
    // The opening tag must have no '>' within an attribute, as the first one ends it. The result
    // points into the text passed in, which has to outlive it.
    const std::size_t start = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

std::string HuddleIcon(const Sprite& figure, int count) {
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)svg";
    for (const Place& place : Huddle(count)) {
        // Scaling works from the top left corner, so the shift brings the figure's middle to 64 +
        // x. For x = -24 and scale 0.8, left is -11.2, and the middle lands at -11.2 + 0.8 * 64 =
        // 40.
        const float left = 64 + place.x - 64 * place.scale;
        const float top = 64 + place.y - 64 * place.scale;
        svg += fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", left, top, place.scale,
                           Inside(figure.svg));
    }
    return svg + "</svg>";
}

}  // namespace

void DefineBundleIcons(Catalog& catalog) {
    for (int level = 0; level < STICK_MAN_LEVELS; ++level) {
        for (int count = 2; count <= 4; ++count) {
            // Both numbers are captured by value, so a maker keeps its own after the loop has
            // moved on.
            catalog.Define<Sprite>(fmt::format("humans.{}.{}", count, level), [level, count] {
                const auto figure = Asset<Sprite>(fmt::format("human.{}", level));
                return std::make_shared<Sprite>(Sprite{HuddleIcon(*figure, count)});
            });
        }
    }
}

}  // namespace stickworks::screens
