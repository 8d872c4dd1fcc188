/*
 * Builds the banner on its own overlay canvas: a rounded strip, and over its visible half a button
 * that carries the icon, the label and the tag.
 */
#include "platform/desktop/overlay/AdBanner.h"

#include "platform/desktop/overlay/Overlay.h"

namespace stickworks {

SceneObject& OpenAdBanner(std::function<void()> onClick) {
    using namespace Overlay;
    constexpr float HEIGHT = 104;

    SceneObject& canvas = OpenCanvas("adBannerCanvas", Depth::Banner);
    // It reaches below the screen, so that only its upper corners are round.
    Image& strip = AddRounded(canvas, "adBanner", {{}, {720, 2 * HEIGHT}}, Color(Vector3(INK), 0.92f), 30);
    strip.GetWidget().SetAnchors(Align::BOTTOM, Align::BOTTOM);

    // The strip is 208 high with its middle on the screen's edge, so the button, 52 up and 104
    // high, covers just the half that shows.
    SceneObject& face = AddWidget(strip.Object(), "adBannerButton", {{0, HEIGHT / 2}, {720, HEIGHT}});
    Image& touchArea = face.Add<Image>();
    touchArea.color = Color(0);
    touchArea.takesTouches = true;
    face.Add<Button>().onClick.Add(std::move(onClick));

    AddIcon(face, "crew", {{-255, 0}, {160, 74}});
    AddLabel(face, "Ad_Banner", {{40, 0}, {410, 70}}, 34, MIST);
    SceneObject& tag = AddRounded(face, "tag", {{298, 0}, {76, 44}}, STEEL, 14).Object();
    AddLabel(tag, "Ad_Tag", {{}, {64, 40}}, 26, INK);
    return canvas;
}

}  // namespace stickworks
