/*
 * Builds the money display at the top and the diamond and screw counters at the right edge, and
 * binds their texts to the canvas items. All of them share one pill shape whose inner sizes follow
 * from its height. The two counters at the right also get an entrance that slides them in from a
 * parked position. Diamond pills are registered in a list on the canvases as well, so pills on
 * other screens can be kept up with the one here.
 */
#include "content/screens/hud/Counters.h"

#include "content/art/Palette.h"
#include "content/screens/hud/Slots.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookChannels.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/frame/Motion.h"

namespace stickworks::screens {
namespace {

// A counter is 72 high, so a pitch of 88 leaves 16 between two rows.
constexpr float COUNTER_PITCH = 88;

/// Dark glass in a pale rim, with an icon that bulges over its left end.
Node CounterPill(Node parent, const std::string& sprite, const std::string& textName, const Vector2& size) {
    const Node pill = Pill(parent, sprite + "Pill", {1, 1, 1, 0.55f}).Sized(size);
    Pill(pill, "glass", Rgb(0x222B4D, 0.93f)).Fill(4);
    Icon(pill, "icon", sprite).At(Align::LEFT, {-8, 0}, Vector2(size.y * 1.14f));
    // At a height of 72 the icon is 82 wide and ends at 74, as it sticks out by 8. The text starts
    // at 82 and stops about 22 short of the right end.
    const Margins beside{.left = size.y * 1.14f, .right = size.y * 0.3f};
    Label(pill, textName, "0", size.y * 0.62f).Tinted(Palette::WHITE).Fill(beside);
    return pill;
}

void BuildMoney(const Hud& hud) {
    const Node money =
        hud.upper.Child("coinUIsParent").At(Align::TOP, {0, -38}, {396, 166}).Bind(hud.items.coinUIsParent);
    const Node pill = CounterPill(money, "coin", "coinText", {396, 102}).At(Align::TOP, {4, 0}, {396, 102});
    pill["coinText"].Bind(hud.items.coinText);
    Caption(money, "moneyPerSecText", "", 40).Across(Align::BOTTOM, 0, 52).Bind(hud.items.moneyPerSecText);
}

/// The game moves the node that is returned, whose home is at no offset.
Node CounterRow(const Hud& hud, const std::string& name, int row) {
    const Vector2 offset(-HUD_MARGIN, -38 - COUNTER_PITCH * row);
    // The outer slot carries the offset, and the inner node fills it. SlideIn drives the inner
    // node to (0, 0), so the row number never enters the clip: row 1 lies at -126 through its slot
    // alone.
    return hud.upper.Child(name + "Slot").At(Align::TOP_RIGHT, offset, COUNTER_SIZE).Child(name).Fill();
}

// Runs 28 past its home to the left at 0.35 s and settles at 0.55 s, just before the clip ends.
AnimationClip SlideIn() {
    return AnimationClip::Once(0.6f).Drive("", AnchoredPosition(),
                                           {{0, PARKED_COUNTER_POSITION}, {0.35f, {-28, 0}}, {0.55f, {0, 0}}});
}

}  // namespace

// The text's name is also its path in the jump clip and the key by which it is found again, so it
// must not be "icon" or "glass".
Node DiamondPill(const Hud& hud, Node parent, const std::string& textName) {
    const Node pill = CounterPill(parent, "diamond", textName, COUNTER_SIZE);
    const AnimationClip jump = AnimationClip::Once(0.4f)
                                   .Scale("icon", {{0, 1}, {0.1f, 1.45f}, {0.4f, 1}})
                                   .Scale(textName, {{0, 1}, {0.14f, 1.25f}, {0.4f, 1}});
    // Nothing in the graph leads into GetDiamond, so it has to be played by name. It falls back to
    // Idle by itself when the jump ends.
    auto& animator =
        pill.Add<Animator>(MakeGraph({{"Idle"}, {"GetDiamond", jump}}, {{"GetDiamond", "Idle", When::Ended()}}));
    hud.canvases.diamondCounters.push_back({&pill[textName].Get<Text>(), &animator});
    return pill;
}

void BuildCounters(const Hud& hud) {
    MainGameCanvasItems& items = hud.items;
    BuildMoney(hud);

    // Diamonds are earned before screws, so they stand first.
    const Node diamonds = CounterRow(hud, "loopDiamondUIParent", 0).Bind(items.loopDiamondUIParent);
    DiamondPill(hud, diamonds, "loopDiamondText")["loopDiamondText"].Bind(items.loopDiamondText);
    // AddEntrance leaves the animator disabled, so the row does not slide in until that is
    // enabled.
    AddEntrance(diamonds, "Appear", SlideIn(), items.loopDiamondUIAnimator, items.loopDiamondUIListener);

    const Node screws = CounterRow(hud, "screwUIParent", 1).Bind(items.screwUIParent);
    const Node screwPill = CounterPill(screws, "screw", "screwText", COUNTER_SIZE);
    screwPill["screwText"].Bind(items.screwText);
    screwPill["icon"].Bind(items.screwIconTransform);
    AddEntrance(screws, "Appear", SlideIn(), items.screwUIAnimator, items.screwUIListener);
}

}  // namespace stickworks::screens
