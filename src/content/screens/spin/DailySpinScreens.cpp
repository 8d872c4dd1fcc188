/*
 * Builds the HUD's spin button and, on a canvas of their own, the spin window and the result
 * window. The button goes into a HUD slot and its view into hud.items, while the two windows store
 * their views in hud.canvases. BuildDailySpinScreens makes the canvas before the windows, since
 * both are its children and share its order of 210.
 */
#include "content/screens/spin/DailySpinScreens.h"

#include "content/screens/hud/Slots.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/spin/DailySpinViews.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

/// Over the spin scene's camera, which covers the HUD, and under the fade.
constexpr int SPIN_CANVAS_ORDER = 210;

// The icon and the text are looked up by name in the face that SideButtonFace returns, so the face
// has to be built before the view is bound.
void BuildSpinButton(const Hud& hud) {
    const Node face = SideButtonFace(hud, hud.SlotButton("dailySpinButton", WHITE), "spin", Phrase{"Spin_Button"});
    DailySpinButton& view = hud.Control(face, hud.items.dailySpinButton);
    face["icon"].Bind(view.buttonIcon);
    face["text"].Bind(view.text);
    Badge(face, "exclamationMark").Bind(view.exclamationMark);
}

/// Nothing on it but its close button takes a touch, so the first tap anywhere else drops the figure.
void BuildSpinWindow(const Hud& hud, Node canvas) {
    // Starts hidden as a whole, so the close button and the tutorial hint stay out of sight until
    // this root is shown.
    const Node root = canvas.Child("dailySpinUI").Fill().Hidden();
    auto& view = root.Add<DailySpinUI>();
    hud.canvases.dailySpinUI = &view;

    IconButton(root, "closeButton", RED, "MarkClose")
        .At(Align::TOP_RIGHT, {-HUD_MARGIN, -HUD_MARGIN - 12}, {128, 128})
        .Bind(view.closeButton);

    // Over the pegs, below the swaying figure and the first gates.
    const Node hint = Pill(root, "spinTutorial", DARK_GLASS).At(Align::CENTER, {0, 200}, {640, 132});
    hint.Bind(view.spinTutorial);
    Icon(hint, "hand", "hand").At(Align::LEFT, {34, 0}, {96, 96});
    Caption(hint, "text", Phrase{"Spin_Tap"}, 56).Fill({.left = 140, .right = 36});
    // The finger taps, over and over.
    const AnimationClip tapping =
        AnimationClip::Loop(0.9f).Scale("hand", {{0, 1}, {0.2f, 0.8f}, {0.45f, 1.08f}, {0.6f, 1}});
    // The clip finds the finger by its name, "hand", below the node that has the Animator, so
    // renaming the icon would leave the clip without its target. The finger shrinks to 0.8 at 0.2
    // s, swells to 1.08 at 0.45 s and is back at 1 by 0.6 s, which leaves 0.3 s of rest in a loop
    // of 0.9 s.
    hint.Add<Animator>(MakeGraph({{"Tap", tapping}}));
}

// The foot of the window has two layouts in one place: closeButton and adButton in the corners, or
// getButton in the middle. In a width of 840 the middle one would reach from 190 to 650 and so
// overlap the left one, which ends at 350. It therefore starts hidden, and showing it calls for
// hiding the other two.
void BuildResultWindow(const Hud& hud, Node canvas) {
    const Window window = ModalWindow(canvas, "dropRewardUI", Phrase{"Spin_ResultTitle"}, ORANGE, {840, 820});
    auto& view = window.root.Add<DropRewardUI>();
    hud.canvases.dropRewardUI = &view;

    const Node prize = Panel(window.body, "prize", WELL_COLOR).Across(Align::TOP, 0, 440);
    Icon(prize, "icon", "human.0").At(Align::TOP, {-120, -40}, {230, 230}).Bind(view.icon);
    Caption(prize, "amountText", "x0", 120).At(Align::TOP, {130, -80}, {260, 150}).Bind(view.amountText);
    Label(prize, "caption", Phrase{"Spin_Humans"}, 52).Across(Align::BOTTOM, 40, 90, 30);

    TextButton(window.body, "closeButton", STEEL, Phrase{"Spin_Take"})
        .At(Align::BOTTOM_LEFT, {}, {350, 150})
        .Bind(view.closeButton);
    AdMark(TextButton(window.body, "adButton", GREEN, Phrase{"Spin_OneMore"})
               .At(Align::BOTTOM_RIGHT, {}, {350, 150})
               .Bind(view.adButton));
    TextButton(window.body, "getButton", GREEN, Phrase{"Spin_Get"})
        .At(Align::BOTTOM, {}, {460, 150})
        .Bind(view.getButton)
        .Hidden();
}

}  // namespace

void BuildDailySpinScreens(const Hud& hud) {
    BuildSpinButton(hud);
    const Node canvas = ScreenCanvas(hud.screens, "dailySpinCanvas", SPIN_CANVAS_ORDER);
    BuildSpinWindow(hud, canvas);
    BuildResultWindow(hud, canvas);
}

}  // namespace stickworks::screens
