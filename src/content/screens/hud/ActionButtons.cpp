/*
 * Builds the row of action buttons and the boost button, each in the slot kept for its name. Every
 * button gets a view through Hud::Control, which also lists it among the controllable buttons, and
 * the views are then pointed at the icons, texts and animators made here. The animation clips find
 * their targets by path, so a child's name in a builder and in its clip must stay the same. The
 * slots have to exist before these builders run.
 */
#include "content/screens/hud/ActionButtons.h"

#include "content/art/Palette.h"
#include "content/screens/hud/Slots.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/LookChannels.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/runtime/Listeners.h"
#include "ui/actions/ActionButtons.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

/// Children: "text", the title on its upper edge, and "glow", a pale disc for an icon to stand on.
Node ActionButton(const Hud& hud, const std::string& name, const Color& color, const std::string& titleKey) {
    const Node button = hud.SlotButton(name, color);
    Pill(button, "glow", {1, 1, 1, 0.22f}).At(Align::TOP, {0, -30}, {168, 96});
    Caption(button, "text", Phrase{titleKey}, 42).At(Align::TOP, {0, 22}, {216, 52});
    return button;
}

// The child is always called "icon", so a button can hold just one such figure under that name.
Node Figure(Node button, const std::string& sprite) {
    return Icon(button, "icon", sprite).At(Align::TOP, {0, -28}, {102, 102});
}

/// The dark strip at the foot of an action button.
Node Strip(Node button) {
    // The name matters: BuildIncomeButton looks "strip" up again to lay the advertisement offer
    // over it.
    return Pill(button, "strip", SHADE).Across(Align::BOTTOM, LIP + 12, 54, 18);
}

void AddPrice(Node button, AUpgradeButton& view) {
    const Node price = IconCaption(Strip(button), "price", "coin", "", 38).Fill({.left = 8, .right = 14});
    // The icon is looked up from the text node that Bind hands back, not from the price node.
    price["text"].Bind(view.moneyText)["icon"].Bind(view.coinImage);
}

/// Stamped across the strip, in the place of what a full tray cannot be sold.
Node MaxStamp(Node button) {
    const Node stamp = Caption(button, "maxText", Phrase{"Hud_Max"}, 60).Across(Align::BOTTOM, LIP + 6, 66, 14);
    return stamp.Tinted(RED).Turned(4).Hidden();
}

void BuildAddButton(const Hud& hud) {
    const Node button = ActionButton(hud, "humanAddButton", GREEN, "Hud_Add");
    HumanAddButton& view = hud.Control(button, hud.items.humanAddButton);
    Figure(button, "human.0").Bind(view.buttonIcon);
    AddPrice(button, view);
    // A finger that is still down when the money runs out must not run into an advertisement.
    view.isAdsUpgradeWhenMoneyNotEnoguh = false;
    MaxStamp(button).Bind(view.maxText);
    // The component stays on the button, and the view keeps only a pointer to it.
    view.holdButtonInfo = &button.Add<HoldableButton>();
}

/// Two figures lean back, hop together and strike a spark.
AnimationGraphRef MergeMotion() {
    AnimationClip bump = AnimationClip::Loop(1.1f);
    for (const auto& [path, side] : {std::pair{"left/figure", -1.f}, {"right/figure", 1.f}}) {
        // side mirrors the two figures. The left one, at -1, draws back to x = -8, then leaps to x
        // = 24 and y = 10 at 0.42 s. The stands are 96 apart, so at the height of the hop the
        // figures are 48 apart.
        bump.Move(path, {{0, 0}, {0.25f, {8 * side, 0}}, {0.42f, {-24 * side, 10}}, {0.75f, 0}, {1.1f, 0}})
            .Turn(path, {{0, 0}, {0.25f, {0, 0, -8 * side}}, {0.42f, {0, 0, 12 * side}}, {0.75f, 0}, {1.1f, 0}});
    }
    // The spark opens at 0.36 s and is largest at 0.48 s, around the moment the figures are
    // closest, and is gone by 0.8 s.
    bump.Scale("spark", {{0.36f, 0}, {0.48f, 1.2f}, {0.8f, 0}}).Turn("spark", {{0.36f, 0}, {0.8f, {0, 0, 90}}});
    // The flag isActive alone moves the graph between its states. Both ways are blended, so a
    // figure caught in mid-hop eases back instead of snapping.
    return MakeGraph({{"Idle"}, {"Active", bump}}, {{"Idle", "Active", When::Is("isActive", true), 0.1f},
                                                    {"Active", "Idle", When::Is("isActive", false), 0.15f}});
}

// Each figure hangs under a stand that holds its place at -48 or 48. The clip moves "left/figure"
// and "right/figure" around zero, so without the stands both would be drawn to the middle of the
// button.
void BuildMergeButton(const Hud& hud) {
    const Node button = ActionButton(hud, "autoMergeButton", ORANGE, "Hud_Merge");
    MergeButton& view = hud.Control(button, hud.items.autoMergeButton);
    button["text"].Bind(view.text);
    button["glow"].At(Align::CENTER, {0, -2}, {206, 138});
    for (const auto& [name, x] : {std::pair{"left", -48}, {"right", 48}}) {
        const Node stand = button.Child(name).At(Align::CENTER, {x, -2}, {});
        // The left figure goes into iconImages first, then the right one.
        view.iconImages.push_back(&Icon(stand, "figure", "human.0").Sized({128, 128}).Get<Image>());
    }
    // Starts at no size, because Idle has no clip that would keep the spark out of sight.
    Icon(button, "spark", "sparkle").At(Align::CENTER, {0, 34}, {72, 72}).Get<Transform>().SetLocalScale({});
    view.animator = &button.Add<Animator>(MergeMotion());
    view.holdableButton = &button.Add<HoldableButton>();
}

/// A flash, and a spray of coins and arrows that rise from the button.
Animator& IncomeEffect(Node button) {
    // The clip, its fade, its end mark and every spray path share this length, so they finish
    // together.
    constexpr float LENGTH = 0.75f;
    // The animator and the group sit on this node, so the empty path in the clip fades the flash
    // and the spray as one. It is hidden until the effect is wanted.
    const Node effect = button.Child("effectAnimator").Fill().Hidden();
    effect.Add<CanvasGroup>();
    Panel(effect, "flash", WHITE).Fill(5);
    AnimationClip rise = AnimationClip::Once(LENGTH)
                             .Drive("flash", GraphicColor(), {{0, {1, 1, 1, 0.75f}}, {0.25f, {1, 1, 1, 0}}})
                             .Drive("", GroupAlpha(), {{0.45f, 1}, {LENGTH, 0}})
                             .Mark(LENGTH);
    for (int i = -2; i <= 2; ++i) {
        const std::string name = "spray" + std::to_string(i);
        // Odd places are arrows and even ones coins, from left to right: coin, arrow, coin, arrow,
        // coin. The test is against 0 because -1 % 2 is -1 in C++.
        const bool isArrow = i % 2 != 0;
        Icon(effect, name, isArrow ? "arrow" : "coin").Sized({64, 64}).Tinted(isArrow ? CHARGE : Color(1));
        // The ends form an arch: i = 0 rises to (0, 270), i = 1 to (58, 250) and i = 2 to (116,
        // 190). Each piece starts at 0.15 of its way, so for i = 2 at (17.4, 28.5).
        const Vector2 end(i * 58, 270 - i * i * 20);
        rise.Move(name, {{0, end * 0.15f}, {0.25f, end * 0.75f}, {LENGTH, end}})
            .Scale(name, {{0, 0.3f}, {0.2f, 1.1f}, {LENGTH, 0.8f}});
    }
    // Stands on the same node as the animator, whose clip carries a mark at its end.
    effect.Add<AnimationEventListener>();
    return effect.Add<Animator>(MakeGraph({{"Rise", rise}}));
}

void BuildIncomeButton(const Hud& hud) {
    const Node button = ActionButton(hud, "batteryIncomeButton", BLUE, "Hud_Income");
    BatteryIncomeButton& view = hud.Control(button, hud.items.batteryIncomeButton);
    Figure(button, "income").Bind(view.buttonIcon);
    AddPrice(button, view);
    // Has to follow AddPrice, which makes the strip. Price and offer share that strip, and the
    // offer starts hidden.
    AddAdOffer(button["strip"], view);
    view.effectAnimator = &IncomeEffect(button);
}

void BuildFreeButton(const Hud& hud) {
    const Node button = ActionButton(hud, "humanAdsAddButton", PURPLE, "Hud_Free");
    HumanAdsAddButton& view = hud.Control(button, hud.items.humanAdsAddButton);
    button["text"].Bind(view.adsText);
    Figure(button, "human.0").Bind(view.buttonIcon);
    const Node strip = Strip(button);
    Icon(strip, "adsImage", "ad").At(Align::LEFT, {10, 0}, {58, 58}).Bind(view.adsImage);
    // The advertisement icon ends at 10 + 58 = 68, so the bar's left margin of 76 leaves a gap of
    // 8.
    ProgressBar(strip, "timeSlider", WHITE).Fill({76, 14, 16, 14}).Bind(view.timeSlider);
    MaxStamp(button).Bind(view.maxText);
}

/// While it boosts, the bolt shakes before a pulsing halo, and the countdown has the caption's place.
AnimationGraphRef BoostMotion() {
    // The bolt shakes for the first 0.45 s and rests for what is left of the 3 s loop.
    const AnimationClip idle =
        AnimationClip::Loop(3).Turn("icon", {{0, 0}, {0.12f, {0, 0, 12}}, {0.28f, {0, 0, -10}}, {0.45f, 0}});
    const AnimationClip boosting = AnimationClip::Loop(0.5f)
                                       .Scale("icon", {{0, 1}, {0.12f, 1.25f}, {0.5f, 1}})
                                       .Turn("icon", {{0, {0, 0, -6}}, {0.25f, {0, 0, 6}}, {0.5f, {0, 0, -6}}})
                                       .Scale("halo", {{0, 0.7f}, {0.5f, 1.5f}}, Ease::Linear)
                                       .Drive("halo", GraphicColor(), {{0, YELLOW}, {0.5f, Color(Vector3(YELLOW), 0)}})
                                       .Scale("adsImage", {{0, 0}})
                                       .Show("text", {{0, 0}});
    // There are no transitions, so nothing in the graph leads from one state to the other; the
    // change has to be asked for by state name.
    return MakeGraph({{"Idle", idle}, {"Boosting", boosting}});
}

}  // namespace

// The waived price is a child of the icon, so hiding the icon hides both. It starts at 64, which
// is 6 beyond the icon's width of 58.
void AddAdOffer(Node strip, AUpgradeButton& view) {
    const Node offer = Icon(strip, "adsImage", "ad").At(Align::LEFT, {10, 0}, {58, 58}).Hidden().Bind(view.adsImage);
    const Node waived = Label(offer, "waivedMoneyText", "", 34).At(Align::LEFT, {64, 0}, {124, 48});
    waived.Tinted({1, 1, 1, 0.75f}).Bind(view.waivedMoneyText);
}

void BuildActionButtons(const Hud& hud) {
    BuildAddButton(hud);
    BuildMergeButton(hud);
    BuildIncomeButton(hud);
    BuildFreeButton(hud);
}

// The view sits on the holder and not on the face. The face can then be hidden, as it is at first,
// while the object that carries the view stays as it is.
void BuildBoostButton(const Hud& hud) {
    const Node holder = hud.Slot("boostButton").Child("boostButton").Fill();
    BoostButton& view = hud.Control(holder, hud.items.boostButton);
    const Node button = ChunkyButton(holder, "boostButtonFace", PURPLE).Fill().Hidden().Bind(view.button);
    // Made before the icon, so that the bolt is drawn over it.
    Pill(button, "halo", {}).At(Align::TOP, {0, 4}, {120, 120});
    SideButtonFace(hud, button, "bolt", Phrase{"Hud_Boost"});
    button["icon"].Bind(view.buttonIcon);
    button["text"].Bind(view.text);
    AdMark(button).Bind(view.adsImage);
    // No wider than its button: an hour's boost reads 3600:00, and shrinks to fit.
    const Node countdown = Caption(button, "boostTimeCountText", "", 36).Across(Align::BOTTOM, -8, 42, 6);
    countdown.Tinted(YELLOW).Hidden().Bind(view.boostTimeCountText);
    // The animator belongs on the face, since BoostMotion's paths "icon", "halo", "adsImage" and
    // "text" are direct children of it.
    view.animator = &button.Add<Animator>(BoostMotion());
}

}  // namespace stickworks::screens
