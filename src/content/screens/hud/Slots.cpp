#include "content/screens/hud/Slots.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/core/FatalError.h"
#include "framework/runtime/Listeners.h"

namespace stickworks::screens {
namespace {

struct Place {
    const char* buttonName;
    Node Hud::*group;
    Vector2 point;
    Vector2 offset;
    Vector2 size;
};

constexpr float TOP_ROW = -32;
constexpr Vector2 SIDE_SIZE{128, 132};
/// Leaves room under each button for a caption that hangs over its edge.
constexpr float SIDE_PITCH = 160;
constexpr Vector2 ACTION_SIZE{246, 212};
constexpr float ACTION_PITCH = 262;
/// The strip below belongs to the banner.
constexpr float ACTION_ROW = 130;
/// On the far corners of the tray, and small enough to leave the nearest machines free.
constexpr Vector2 TRAY_CORNER{18, 612};
constexpr Vector2 TRAY_CORNER_SIZE{112, 120};

/// In the lane that every area leaves between its upper and its lower machines at the screen's edges.
constexpr Vector2 AREA_ARROW{6, 14};
constexpr Vector2 AREA_ARROW_SIZE{90, 104};

constexpr Place LeftColumn(const char* name, int row) {
    return {name, &Hud::upper, Align::TOP_LEFT, {HUD_MARGIN, -176 - SIDE_PITCH * row}, SIDE_SIZE};
}

constexpr Place RightColumn(const char* name, int row) {
    return {name, &Hud::upper, Align::TOP_RIGHT, {-HUD_MARGIN, -236 - SIDE_PITCH * row}, SIDE_SIZE};
}

constexpr Place ActionRow(const char* name, int column) {
    return {name, &Hud::lower, Align::BOTTOM, {ACTION_PITCH * (column - 1.5f), ACTION_ROW}, ACTION_SIZE};
}

/// Everything keeps to the edges, so that the middle is the workshop's on any screen. The counters take the rest of
/// the top row.
constexpr Place PLACES[] = {
    {"settingOpenButton", &Hud::upper, Align::TOP_LEFT, {HUD_MARGIN, TOP_ROW}, {112, 118}},
    {"rankingUIOpenButton", &Hud::upper, Align::TOP_LEFT, {HUD_MARGIN + 124, TOP_ROW}, {172, 118}},

    LeftColumn("mapButton", 0),
    LeftColumn("dailySpinButton", 1),
    LeftColumn("shopUIActivateButton", 2),
    LeftColumn("missionButton", 3),

    RightColumn("boostButton", 0),
    RightColumn("getHumanPopUpButton", 1),
    RightColumn("noAdsPopUpButton", 2),

    {"areaMoveButton_Left", &Hud::lower, Align::LEFT, AREA_ARROW, AREA_ARROW_SIZE},
    {"areaMoveButton_Right", &Hud::lower, Align::RIGHT, {-AREA_ARROW.x, AREA_ARROW.y}, AREA_ARROW_SIZE},

    {"humanInfoPopUpActivateButton", &Hud::lower, Align::BOTTOM_LEFT, TRAY_CORNER, TRAY_CORNER_SIZE},
    {"machineUpgradeWindowButton", &Hud::lower, Align::BOTTOM_RIGHT, {-TRAY_CORNER.x, TRAY_CORNER.y}, TRAY_CORNER_SIZE},

    ActionRow("humanAddButton", 0),
    ActionRow("autoMergeButton", 1),
    ActionRow("batteryIncomeButton", 2),
    ActionRow("humanAdsAddButton", 3),
};

std::string SlotName(const std::string& buttonName) {
    return buttonName + "Slot";
}

/// Shows a slot, which springs up from nothing.
AnimationClip& PopUp(AnimationClip& clip, const std::string& buttonName, float start) {
    const std::string slot = SlotName(buttonName);
    return clip.Show(slot, {{0, 1}})
        .Scale(slot, {{start, 0}, {start + 0.25f, 1.3f}, {start + 0.42f, 0.92f}, {start + 0.55f, 1}});
}

}  // namespace

Node Hud::Slot(const std::string& buttonName) const {
    for (const Place& place : PLACES) {
        if (place.buttonName == buttonName) return (this->*place.group)[SlotName(buttonName)];
    }
    throw FatalError("The HUD has no place for a button \"{}\".", buttonName);
}

void BuildSlots(const Hud& hud) {
    for (const Place& place : PLACES) {
        (hud.*place.group).Child(SlotName(place.buttonName)).At(place.point, place.offset, place.size);
    }
    MainGameCanvasItems& items = hud.items;
    hud.Slot("machineUpgradeWindowButton").Bind(items.machineUpgradeButtonParent);

    AnimationClip upgrades = AnimationClip::Once(0.6f);
    PopUp(upgrades, "machineUpgradeWindowButton", 0);
    AddEntrance(hud.lower, "UpgradeButtonAppear", upgrades, items.mainButtonsAnimator, items.mainButtonsListener);

    AnimationClip shopAndMissions = AnimationClip::Once(0.8f);
    PopUp(shopAndMissions, "shopUIActivateButton", 0);
    PopUp(shopAndMissions, "missionButton", 0.2f);
    AddEntrance(hud.upper, "ShopAndMissionButtonActivate", shopAndMissions, items.otherButtonsAnimator,
                items.otherButtonsListener);
}

void AddEntrance(Node group, const std::string& state, AnimationClip clip, Animator*& animator,
                 AnimationEventListener*& listener) {
    clip.Mark(clip.Length());
    animator = &group.Add<Animator>(MakeGraph({{"Idle"}, {state, std::move(clip)}}));
    animator->SetEnabled(false);
    listener = &group.Add<AnimationEventListener>();
}

}  // namespace stickworks::screens
