#include "content/screens/tutorial/TutorialPointers.h"

#include "content/screens/hud/Hud.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/tutorial/TutorialUI.h"

namespace stickworks::screens {
namespace {

constexpr Vector2 HAND_SIZE{190, 190};
/// From the fingertip to the middle of an upright hand.
constexpr Vector2 TIP_TO_PALM{17, -84};

/// It taps a little below the point that it is given, so that it leaves the sign's price above it to be read.
constexpr Vector2 BELOW_THE_PRICE{30, -110};

/// The ripple and the pointer are its first and last children, which the tutorial's view moves.
Node TappingHand(Node parent, std::string name, const Vector2& tap = {}) {
    const Node root = parent.Child(std::move(name));
    Pill(root, "ripple", {1, 1, 1, 0.9f}).At(Align::CENTER, tap, {200, 200}).Add<CanvasGroup>();
    Icon(root.Child("pointer").Turned(20), "hand", "hand").At(Align::CENTER, TIP_TO_PALM + tap, HAND_SIZE);
    return root;
}

}  // namespace

void BuildTutorialPointers(const Hud& hud) {
    const Node layer = Node(hud.canvases.UIEffectsParent->Object()).Child("tutorialUI").Fill();
    auto& view = layer.Add<TutorialUI>();
    hud.canvases.tutorialUI = &view;

    const Node arrow = layer.Child("arrowRoot").Bind(view.arrowRoot).Child("pointer");
    Icon(arrow, "arrow", "arrow").Sized({190, 190}).Turned(180).Tinted(Palette::YELLOW);

    // It reaches down from above, and so hides neither the human nor the seat.
    const Node drag = layer.Child("fingerRoot").Bind(view.fingerRoot).Child("pointer");
    drag.Add<CanvasGroup>();
    Icon(drag, "hand", "hand").Sized(HAND_SIZE).Turned(180);

    TappingHand(layer, "speedUpFingerRoot").At(Align::CENTER, {0, -60}, {}).Bind(view.speedUpFingerRoot);
    TappingHand(layer, "unlockFungerRoot", BELOW_THE_PRICE).Bind(view.unlockFungerRoot);
    view.HideAll();
}

}  // namespace stickworks::screens
