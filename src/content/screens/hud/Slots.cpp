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
/// The band under the counters, above the first machines of every area on the narrowest screen.
constexpr float SIDE_ROW = -212;
/// The row below it keeps to the very edges, where the upper machines leave room. A caption hangs into the gap.
constexpr float SIDE_ROW_DROP = 124;
constexpr float SIDE_MARGIN = 16;
constexpr Vector2 SIDE_SIZE = SIDE_BUTTON_SIZE;
constexpr float SIDE_PITCH = SIDE_BUTTON_SIZE.x + 8;
constexpr Vector2 ACTION_SIZE{246, 212};
constexpr float ACTION_PITCH = 262;
/// The strip below belongs to the banner.
constexpr float ACTION_ROW = 130;

/// Beside the tray, which stands this high over the foot of the screen however tall it is, on its rim. No area leaves a
/// lane free of machines at the same height on both edges.
constexpr Vector2 AREA_ARROW{4, 470};
constexpr Vector2 AREA_ARROW_SIZE{72, 104};

/// Counted from the edge inward, and from the band down.
/// The second row is of the lower group, as the buttons by the tray were, which do not fade while a human is carried.
constexpr Place LeftSide(const char* name, int column, int row = 0) {
    return {name,
            row == 0 ? &Hud::upper : &Hud::lower,
            Align::TOP_LEFT,
            {SIDE_MARGIN + SIDE_PITCH * column, SIDE_ROW - SIDE_ROW_DROP * row},
            SIDE_SIZE};
}

constexpr Place RightSide(const char* name, int column, int row = 0) {
    return {name,
            row == 0 ? &Hud::upper : &Hud::lower,
            Align::TOP_RIGHT,
            {-SIDE_MARGIN - SIDE_PITCH * column, SIDE_ROW - SIDE_ROW_DROP * row},
            SIDE_SIZE};
}

constexpr Place ActionRow(const char* name, int column) {
    return {name, &Hud::lower, Align::BOTTOM, {ACTION_PITCH * (column - 1.5f), ACTION_ROW}, ACTION_SIZE};
}

/// Everything keeps to the edges and to the band under the counters, so that no button stands on a machine's plot in
/// any area, from 9:21 to 3:4. The counters take the rest of the top row.
constexpr Place PLACES[] = {
    {"settingOpenButton", &Hud::upper, Align::TOP_LEFT, {HUD_MARGIN, TOP_ROW}, {112, 118}},
    {"rankingUIOpenButton", &Hud::upper, Align::TOP_LEFT, {HUD_MARGIN + 124, TOP_ROW}, {172, 118}},

    LeftSide("mapButton", 0),
    LeftSide("dailySpinButton", 1),
    LeftSide("shopUIActivateButton", 2),
    LeftSide("missionButton", 3),
    LeftSide("humanInfoPopUpActivateButton", 0, 1),

    RightSide("boostButton", 0),
    RightSide("getHumanPopUpButton", 1),
    RightSide("noAdsPopUpButton", 2),
    RightSide("machineUpgradeWindowButton", 0, 1),

    {"areaMoveButton_Left", &Hud::lower, Align::BOTTOM_LEFT, AREA_ARROW, AREA_ARROW_SIZE},
    {"areaMoveButton_Right", &Hud::lower, Align::BOTTOM_RIGHT, {-AREA_ARROW.x, AREA_ARROW.y}, AREA_ARROW_SIZE},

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
