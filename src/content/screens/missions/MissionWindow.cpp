/*
 * Lays out the daily missions window from the configuration and adds the HUD button that goes with
 * it. BuildMissionWindow makes the view first, since BuildSummary and BuildRow write their widgets
 * into it. Once the rows exist, the view is asked to arrange them. Rows and summary share the
 * graph of BeckoningGraph, which moves a child by the name "getButton", so that name must stay the
 * same in both.
 */
#include "content/screens/missions/MissionWindow.h"

#include "content/screens/hud/Counters.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/state/Singleton.h"
#include "ui/missions/MissionViews.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

constexpr Vector2 ROW_SIZE{864, 204};
constexpr float ROW_SPACING = 18;
constexpr float SUMMARY_HEIGHT = 262;

/// The screens are laid out before the singleton is set up.
const ResourcesData& Configuration() {
    // Only the path is taken from Singleton, and the asset is fetched by it.
    return *Asset<ResourcesData>(Singleton::ResourceDataPath);
}

AnimationClip Beckon() {
    // The button swells to 1.12 at 0.2 s, dips to 0.97 at 0.4 s and rests from 0.55 s on. The
    // first and last keys are both 1, so the loop closes without a jump.
    return AnimationClip::Loop(1.2f).Scale("getButton", {{0, 1}, {0.2f, 1.12f}, {0.4f, 0.97f}, {0.55f, 1}, {1.2f, 1}});
}

/// A gauge with its count written over it. Child: "progressText".
Node Gauge(Node parent, const Color& color, Slider*& gauge, Text*& count) {
    // Both pointers are references to the caller's fields, so binding fills the view directly. The
    // bar is answered unplaced, for the caller to put where it belongs.
    const Node bar = ProgressBar(parent, "progressGauge", color).Bind(gauge);
    Caption(bar, "progressText", "0/0", 34).Fill({.left = 12, .right = 12}).Bind(count);
    return bar;
}

// All rows start at the same spot at the top of the list, to be spread out by ArrangeRows. Of its
// 864 units a row gives the portrait 20 to 176, the text 198 to 498, the prize 512 to 638 and the
// button 654 to 844.
void BuildRow(Node list, const DailyMissionData& data, MissionUI& window) {
    const std::string type = std::to_string(static_cast<int>(data.dailyMissionType));
    const Node row = Panel(list, "missionContent" + type, WELL_COLOR).At(Align::TOP, {}, ROW_SIZE);
    auto& view = row.Add<MissionContent>();
    view.dailyMissionType = data.dailyMissionType;
    window.missionContents.push_back(&view);

    const Node portrait = Panel(row, "portrait", Color(1)).At(Align::LEFT, {20, 0}, {156, 156});
    Icon(portrait, "missionIcon", "checklist").Fill(14).Bind(view.missionIcon);
    Label(row, "missionText", Phrase{data.key}, 44)
        .At(Align::TOP_LEFT, {198, -24}, {300, 72})
        .Aligned(Align::LEFT)
        .Bind(view.missionText);
    Gauge(row, CHARGE, view.progressGauge, view.progressText).At(Align::BOTTOM_LEFT, {198, 34}, {300, 58});

    const Node prize = Panel(row, "prize", Color(1)).At(Align::RIGHT, {-226, 0}, {126, 156});
    Icon(prize, "rewardIcon", "").At(Align::TOP, {0, -10}, {92, 92}).Bind(view.rewardIcon);
    Label(prize, "rewardText", "x0", 38).Across(Align::BOTTOM, 6, 48, 6).Bind(view.rewardText);

    TextButton(row, "getButton", GREEN, Phrase{"Mission_Get"}, 44)
        .At(Align::RIGHT, {-20, 0}, {190, 128})
        .Bind(view.getButton);

    // Made after the row's other children so that it lies over them. Its stamp covers the place of
    // the button: both are 190 wide and 20 from the right edge.
    const Node cover = Panel(row, "coverObject", {1, 1, 1, 0.72f}).Fill().Hidden().Bind(view.coverObject);
    const Node stamp = Pill(cover, "stamp", CHARGE).At(Align::RIGHT, {-20, 0}, {190, 96});
    IconCaption(stamp, "done", "MarkCheck", Phrase{"Mission_Done"}, 40).Fill({8, 8, 8, 8});
    // The animator belongs on the row and not on the button, because the clip looks for a child of
    // that name.
    view.buttonAnimator = &row.Add<Animator>(BeckoningGraph());
}

void BuildSummary(const Hud& hud, Node body, MissionUI& window) {
    const Node summary = Panel(body, "allComplete", Lighter(YELLOW, 0.7f)).Across(Align::TOP, 0, SUMMARY_HEIGHT);
    Label(summary, "title", Phrase{"Mission_AllComplete"}, 46)
        .At(Align::TOP_LEFT, {30, -24}, {420, 64})
        .Aligned(Align::LEFT);
    const Node diamonds = DiamondPill(hud, summary, "diamondAmountText").At(Align::TOP_RIGHT, {-24, -20}, COUNTER_SIZE);
    diamonds["diamondAmountText"].Bind(window.diamondAmountText);
    diamonds["icon"].Bind(window.diamondIconTransform);
    // Get, not Add: the pill has to come from DiamondPill with an animator already on it.
    window.loopDiamondUIAnimator = &diamonds.Get<Animator>();

    Gauge(summary, ORANGE, window.progressGauge, window.progressText).At(Align::BOTTOM_LEFT, {30, 44}, {410, 66});
    const Node prize = summary.Child("prize").At(Align::BOTTOM_RIGHT, {-236, 28}, {150, 120});
    Icon(prize, "rewardIcon", "diamond").At(Align::LEFT, {}, {96, 96}).Bind(window.rewardIcon);
    // Written once from the configuration and bound to no field, so a later change of the reward
    // does not reach this text.
    Caption(prize, "amount", "x" + std::to_string(Configuration().allCompleteMissionReward), 44)
        .At(Align::RIGHT, {}, {64, 60});
    TextButton(summary, "getButton", GREEN, Phrase{"Mission_Get"}, 44)
        .At(Align::BOTTOM_RIGHT, {-24, 28}, {190, 128})
        .Bind(window.getButton);
    window.getButtonAnimator = &summary.Add<Animator>(BeckoningGraph());
}

}  // namespace

// The graph is made when the catalog has none of this name, and later calls share it.
AnimationGraphRef BeckoningGraph() {
    return Engine::Current().catalog.GetOrMake<AnimationGraph>("Beckoning", [] {
        return MakeGraph({{"Idle"}, {"Activate", Beckon()}});
    });
}

void BuildMissionWindow(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "missionUI", Phrase{"Mission_Title"}, GREEN, {960, 1400});
    auto& view = window.root.Add<MissionUI>();
    hud.items.missionUI = &view;
    window.CloseButton("missionCloseButton").Bind(view.closeButton);

    BuildSummary(hud, window.body, view);
    // Leaves 30 units below the summary, and 20 above the hint, which takes the lowest 50.
    const Node rows = window.body.Child("missionContents").Fill({.bottom = 70, .top = SUMMARY_HEIGHT + 30});
    view.rowParent = &rows.Get<Widget>();
    view.rowSpacing = ROW_SPACING;
    for (const DailyMissionData& data : Configuration().dailyMissionObject.missionDatas) {
        // The first mission of a type is the type's.
        const auto& built = view.missionContents;
        // The reference sees each new row at once: types 1, 2, 1 give two rows, and the third
        // entry is skipped.
        if (std::ranges::count(built, data.dailyMissionType, &MissionContent::dailyMissionType) == 0) {
            BuildRow(rows, data, view);
        }
    }
    // Has to wait until rowParent, rowSpacing and all the rows are in place.
    view.ArrangeRows();
    Label(window.body, "hint", Phrase{"Mission_Hint"}, 36).Across(Align::BOTTOM, 0, 50).Tinted(SLATE);
    view.effectRootTransform = &window.root.Get<Transform>();

    const Node button =
        SideButtonFace(hud, hud.SlotButton("missionButton", WHITE), "checklist", Phrase{"Hud_Missions"});
    MissionButton& opener = hud.Control(button, hud.items.missionButton);
    button["icon"].Bind(opener.buttonIcon);
    button["text"].Bind(opener.text);
    Badge(button, "exclamationIconParent").Bind(opener.exclamationIconParent).Hidden();
}

}  // namespace stickworks::screens
