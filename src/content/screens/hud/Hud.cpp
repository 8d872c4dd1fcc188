/*
 * Creates the main canvas with its layers and runs the builders of all screens over it.
 * LayOutMainCanvas gathers the layers and shared components in a Hud, which every builder receives
 * and fills further. The slots come before the buttons that stand in them, and the order of the
 * windows decides which covers which. Once all are built, the modal windows are collected from the
 * window layer.
 */
#include "content/screens/hud/Hud.h"

#include "content/screens/ads/AdScreens.h"
#include "content/screens/areas/AreaScreens.h"
#include "content/screens/debug/DebugPanel.h"
#include "content/screens/hud/ActionButtons.h"
#include "content/screens/hud/Counters.h"
#include "content/screens/hud/Slots.h"
#include "content/screens/loop/MapScreens.h"
#include "content/screens/loop/NextPlanetWindow.h"
#include "content/screens/missions/MissionWindow.h"
#include "content/screens/ranking/RankingWindow.h"
#include "content/screens/settings/SettingsWindow.h"
#include "content/screens/shop/ShopWindow.h"
#include "content/screens/spin/DailySpinScreens.h"
#include "content/screens/tutorial/TutorialPointers.h"
#include "content/screens/upgrades/UpgradeWindows.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace stickworks::screens {
namespace {

constexpr int MAIN_CANVAS_ORDER = 100;

Hud LayOutMainCanvas(SceneObject& screens) {
    const Node canvas = ScreenCanvas(screens, "mainGameCanvas", MAIN_CANVAS_ORDER);
    auto& canvases = screens.Add<AllCanvases>();
    auto& items = canvas.Add<MainGameCanvasItems>();
    canvases.mainGameCanvas = &items;

    // Later children are drawn over earlier ones. Effects therefore fly above both HUD groups but
    // below the windows, and the white flash lies over everything on this canvas.
    const Node lower = canvas.Child("lowerUIs").Fill();
    const Node upper = canvas.Child("upperUIsGroup").Fill();
    items.upperUIsGroup = &upper.Add<CanvasGroup>();
    canvas.Child("UIEffectsParent").Fill().Bind(canvases.UIEffectsParent);
    const Node windows = canvas.Child("windows").Fill();
    // A flash of light rather than a blank screen: even at its whitest the scene shows through its middle, and more
    // at its edges.
    Sheet(canvas, "whiteFlushEffect", {1, 1, 1, 0}).Bind(items.whiteFlushEffect);
    items.whiteFlushEffect->material =
        std::make_shared<Material>(Material{"Glow", {{"_Edge", Vector4(0.3f, 0.6f, 0, 0)}}});
    // It is clear at first as well as disabled, so both its colour and this switch must change
    // before it can be seen.
    items.whiteFlushEffect->SetEnabled(false);
    // The values follow the order of Hud's fields, in which upper comes before lower. Both are
    // Nodes, so a swap would compile and put the slots in the wrong groups.
    return {canvases, items,   screens.Add<ButtonEventListener>(), screens, upper,
            lower,    windows, canvas.Add<TextSizeGroup>()};
}

}  // namespace

// Slot and button differ in name by the suffix that Slot adds. The slot must have been made by
// BuildSlots.
Node Hud::SlotButton(const std::string& name, const Color& color) const {
    return ChunkyButton(Slot(name), name, color).Fill();
}

Node SideButtonFace(const Hud& hud, Node button, const std::string& sprite, const Words& words) {
    Icon(button, "icon", sprite).At(Align::TOP, {0, -10}, {76, 76});
    // The caption is 6 wider than its button, and the columns are 8 wider, so two full captions
    // side by side still keep 2 between them.
    const Node caption = Caption(button, "text", words, 30).At(Align::BOTTOM, {0, -10}, {SIDE_BUTTON_SIZE.x + 6, 40});
    hud.sideCaptions.Add(caption.Get<Text>());
    return button;
}

// BoostMotion shrinks this mark away by the path "adsImage", so the name has to stay.
Node AdMark(Node button) {
    return Icon(button, "adsImage", "ad").At(Align::TOP_RIGHT, {16, 22}, {60, 60}).Turned(-8);
}

AllCanvases& BuildCanvases(SceneObject& root) {
    // The Hud lives only as long as this call. What it refers to are components of the scene's
    // objects, so the returned reference outlasts it.
    const Hud hud = LayOutMainCanvas(root.AddChild("canvases"));
    BuildAreaLockPanel(hud);
    // Must come before any builder that asks for a slot, such as the action buttons.
    BuildSlots(hud);

    // The HUD
    BuildCounters(hud);
    BuildActionButtons(hud);
    BuildBoostButton(hud);
    BuildAreaNavigation(hud);
    BuildTutorialPointers(hud);

    BuildMachineUpgradeWindow(hud);
    BuildLevelChart(hud);
    BuildNextPlanetWindow(hud);
    BuildMapScreens(hud);
    BuildShopWindow(hud);
    BuildDailySpinScreens(hud);
    BuildMissionWindow(hud);
    BuildRankingWindow(hud);

    // What may come up over any other window
    BuildSettingsWindow(hud);
    BuildOfflineEarningWindow(hud);
    BuildAdBreakNotice(hud);
    BuildDebugPanel(hud);

    for (const Transform* child : hud.windows.Get<Transform>().Children()) {
        // Only direct children of the window layer with a CanvasGroup count as modal; others are
        // passed over. A window built after this loop would be missing from the list.
        if (child->Object().Get<CanvasGroup>()) hud.items.modalWindows.push_back(&child->Object());
    }
    return hud.canvases;
}

}  // namespace stickworks::screens
