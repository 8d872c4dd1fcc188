/*
 * Builds the panel shown over a locked area, the two arrows that lead between areas and the wipe,
 * and publishes their views through hud.items. BuildAreaLockPanel must run before
 * BuildAreaNavigation, which adds the lock covers of four HUD buttons to that panel's view. The
 * panel stacks four demands on one spot and binds each to the view. The padlock's clips address
 * children of the veil by path, so names and paths must change together.
 */
#include "content/screens/areas/AreaScreens.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/areas/AreaViews.h"
#include "ui/areas/TransitionUI.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

/// Over the HUD and its windows.
constexpr int WIPE_ORDER = 500;

/// The padlock rattles while it can be opened, and bursts when it is.
AnimationGraphRef PadlockMotion() {
    // The lock shakes for 0.5 seconds and rests for 0.8, while the button swells once over the
    // whole loop.
    const AnimationClip rattle =
        AnimationClip::Loop(1.3f)
            .Turn("card/lockIcon", {{0, 0}, {0.1f, {0, 0, 12}}, {0.24f, {0, 0, -12}}, {0.38f, {0, 0, 7}}, {0.5f, 0}})
            .Scale("card/lockButton", {{0, 1}, {0.65f, 1.05f}, {1.3f, 1}});
    // The lock is at its largest at 0.35, just when the spark starts to grow, and is gone at 0.55
    // while the spark still covers the spot.
    const AnimationClip burst = AnimationClip::Once(1.5f)
                                    .Scale("card/lockIcon", {{0, 1}, {0.12f, 0.8f}, {0.35f, 1.5f}, {0.55f, 0}})
                                    .Turn("card/lockIcon", {{0.12f, 0}, {0.55f, {0, 0, -40}}})
                                    .Scale("card/spark", {{0.35f, 0}, {0.6f, 1.6f}, {1.1f, 0}})
                                    .Turn("card/spark", {{0.35f, 0}, {1.1f, {0, 0, 120}}});
    return MakeGraph({{"Idle"}, {"Unlockable", rattle}, {"Unlock", burst}});
}

/// A sentence over a dark strip that holds an icon and an amount. Children: "sentence", "strip/amount/text".
Node Demand(Node card, std::string name, const std::string& key, const std::string& sprite, const Words& amount) {
    // Ends 350 below the top of the card, which is 18 above the button: that one starts at 560 -
    // 52 - 140 = 368.
    const Node demand = card.Child(std::move(name)).Across(Align::TOP, -140, 210, 40);
    Label(demand, "sentence", Phrase{key}, 46).Across(Align::TOP, 0, 70);
    const Node strip = Pill(demand, "strip", SLATE).At(Align::BOTTOM, {0, 14}, {420, 104});
    IconCaption(strip, "amount", sprite, amount, 62).Fill({.left = 24, .right = 24});
    return demand;
}

void BuildArrow(const Hud& hud, const std::string& name, AreaMoveButton*& field, float turn) {
    const Node button = hud.SlotButton(name, COIN);
    AreaMoveButton& view = hud.Control(button, field);
    hud.Slot(name).Bind(view.parent);
    Icon(button, "icon", "chevron").At(Align::CENTER, {0, LIP / 2}, {76, 76}).Turned(turn).Bind(view.buttonIcon);
    // Replaces the corner place that Badge chose. The throb is not disturbed, as it scales the
    // disc inside.
    Badge(button, "exclamationIcon").At(Align::TOP, {0, 34}, {54, 54}).Bind(view.exclamationIcon);
}

}  // namespace

void BuildAreaLockPanel(const Hud& hud) {
    // It lets touches through, so that the player can swipe on.
    const Node veil = Sheet(hud.lower, "areaLockCanvasInfo", Color(Vector3(INK), 0.55f)).Hidden();
    auto& view = veil.Add<AreaLockCanvasInfo>();
    hud.items.areaLockCanvasInfo = &view;
    view.canvasGroup = &veil.Add<CanvasGroup>();

    // The card blocks touches although the veil doesn't, so a press beside its button doesn't
    // reach what lies behind.
    const Node card = Slab(veil, "card", WHITE).At(Align::CENTER, {0, 90}, {680, 560}).Blocking();
    card.Get<Image>().borderScale = 1.5f;
    Icon(card, "lockIcon", "lock").At(Align::TOP, {0, 120}, {240, 240});
    // Scale 0 keeps the spark out of sight until the burst scales it.
    Icon(card, "spark", "sparkle").At(Align::TOP, {0, 100}, {200, 200}).Get<Transform>().SetLocalScale({});

    const Node first = Demand(card, "machinesFirstDemand", "AreaLock_MachinesFirst", "wrench", "");
    first.Bind(view.machinesFirstDemand)["strip/amount/text"].Bind(view.machinesFirstCountText);
    // The amount is a fixed phrase, so no text of this demand is bound.
    Demand(card, "adDemand", "AreaLock_Ad", "ad", Phrase{"Hud_Free"}).Bind(view.adDemand);
    const Node money = Demand(card, "moneyDemand", "AreaLock_Money", "coin", "").Bind(view.moneyDemand);
    money["strip/amount/text"].Bind(view.moneyText);
    const Node launch = Demand(card, "launchDemand", "AreaLock_Launch", "launch", "").Bind(view.launchDemand);
    launch["strip/amount/text"].Bind(view.launchCountText);
    launch["sentence"].Bind(view.launchWantedText);
    // Lies exactly where the sentence does, so one of the two has to be hidden while the other
    // shows.
    Label(launch, "doneText", Phrase{"AreaLock_Launched"}, 46).Across(Align::TOP, 0, 70).Hidden();
    launch["doneText"].Bind(view.launchDoneText);

    const Node button = TextButton(card, "lockButton", GREEN, Phrase{"AreaLock_Unlock"}, 64);
    button.At(Align::BOTTOM, {0, 52}, {460, 140}).Bind(view.lockButton)["text"].Bind(view.lockButtonText);
    // Sits on the veil because the paths in the clips start at "card".
    view.animator = &veil.Add<Animator>(PadlockMotion());
}

void BuildAreaNavigation(const Hud& hud) {
    BuildArrow(hud, "areaMoveButton_Left", hud.items.areaMoveButton_Left, 180);
    BuildArrow(hud, "areaMoveButton_Right", hud.items.areaMoveButton_Right, 0);

    for (const char* name : {"humanAddButton", "autoMergeButton", "batteryIncomeButton", "humanAdsAddButton"}) {
        // While it is shown, the cover takes the touches meant for the button under it.
        const Node cover = Panel(hud.Slot(name), "lockedImage", Color(Vector3(INK), 0.6f)).Fill().Blocking().Hidden();
        Icon(cover, "icon", "lock").Sized({96, 96});
        // Appended in the order of the names above, so a second call would list the covers twice.
        hud.items.areaLockCanvasInfo->upgradeButtonsLockedImages.push_back(&cover.Get<Image>());
    }

    // Needs a canvas of its own to lie over the other screens. It blocks touches while it is
    // shown, and is hidden at first so that they pass.
    const Node wipe = IrisWipe(ScreenCanvas(hud.screens, "transitionCanvas", WIPE_ORDER), "transitionUI");
    hud.items.transitionUI = &wipe.Blocking().Hidden().Add<TransitionUI>();
    wipe.Bind(hud.items.transitionUI->panel);
}

}  // namespace stickworks::screens
