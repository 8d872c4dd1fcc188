/*
 * Builds the map's button on the HUD, the canvas over the open map and the reward window within
 * that canvas. Each builder gives a view the widgets that it will need, and the views are then
 * reached through hud.items and hud.canvases. BuildReturnGameUI answers its overlay so that
 * BuildMapScreens can pass it on as the parent of the reward window.
 */
#include "content/screens/loop/MapScreens.h"

#include "content/screens/hud/Counters.h"
#include "content/screens/hud/Slots.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/loop/MapViews.h"

namespace stickworks::screens {
namespace {

constexpr int MAP_CANVAS_ORDER = 110;

void BuildMapButton(const Hud& hud) {
    const Node face = SideButtonFace(hud, hud.SlotButton("mapButton", Palette::WHITE), "planet", Phrase{"Map_Button"});
    MapButton& view = hud.Control(face, hud.items.mapButton);
    face["icon"].Bind(view.buttonIcon);
    face["text"].Bind(view.text);
    Badge(face, "exclamationIconParent").Bind(view.exclamationIconParent);
}

// The canvas starts hidden and the reward window is later built under it, so whatever shows that
// window has to show this canvas too.
Node BuildReturnGameUI(const Hud& hud) {
    const Node overlay = ScreenCanvas(hud.screens, "returnGameUI", MAP_CANVAS_ORDER).Hidden();
    auto& view = overlay.Add<ReturnGameUI>();
    hud.canvases.returnGameUI = &view;

    // Offsets count to the right and up, so a negative x and y move the pill inward from the top
    // right corner.
    const Node diamonds =
        DiamondPill(hud, overlay, "diamondAmountText").At(Align::TOP_RIGHT, {-HUD_MARGIN, -44}, COUNTER_SIZE);
    diamonds["icon"].Bind(view.iconTransform);
    // In the corner, clear of the planet below the current one, which the map shows at the foot of the screen.
    TextButton(overlay, "returnButton", Palette::GREEN, Phrase{"Map_Return"})
        .At(Align::BOTTOM_LEFT, {HUD_MARGIN, 150}, {360, 140})
        .Bind(view.returnButton);
    return overlay;
}

void BuildLoopRewardWindow(const Hud& hud, Node overlay) {
    const Window window = ModalWindow(overlay, "loopRewardUI", Phrase{"Map_RewardTitle"}, Palette::TEAL, {820, 760});
    auto& view = window.root.Add<LoopRewardUI>();
    hud.canvases.loopRewardUI = &view;

    // The icon takes 30 to 260 from the top of the panel and the amount 266 to 386, which keeps
    // the two 6 units apart.
    const Node prize = Panel(window.body, "prize", WELL_COLOR).Across(Align::TOP, 0, 400);
    Icon(prize, "icon", "diamond").At(Align::TOP, {0, -30}, {230, 230});
    Caption(prize, "amountText", "", 96).Across(Align::BOTTOM, 14, 120).Bind(view.amountText);

    TextButton(window.body, "closeButton", Palette::STEEL, Phrase{"Map_Take"})
        .At(Align::BOTTOM_LEFT, {}, {340, 150})
        .Bind(view.closeButton);
    AdMark(TextButton(window.body, "adButton", Palette::GREEN, Phrase{"Map_Double"})
               .At(Align::BOTTOM_RIGHT, {}, {340, 150})
               .Bind(view.adButton));
}

}  // namespace

void BuildMapScreens(const Hud& hud) {
    BuildMapButton(hud);
    BuildLoopRewardWindow(hud, BuildReturnGameUI(hud));
}

}  // namespace stickworks::screens
