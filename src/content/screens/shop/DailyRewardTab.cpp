#include "content/screens/shop/DailyRewardTab.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/dailyreward/DailyRewardViews.h"
#include "ui/shop/ShopUI.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

constexpr int NORMAL_DAYS = 6;
constexpr int LARGE_REWARDS = 3;
constexpr Vector2 DAY_SIZE{268, 384};
constexpr Vector2 LARGE_DAY_SIZE{844, 330};
constexpr float CLAIM_HEIGHT = 96;
/// Where a card's rewards are, between its heading and its claim button.
constexpr Margins REWARD_ROOM{16, LIP + CLAIM_HEIGHT + 14, 16, 84};
constexpr Vector2 NORMAL_REWARD_SIZE{180, 148};
constexpr float AMOUNT_HEIGHT = 48;
constexpr float NORMAL_ICON = NORMAL_REWARD_SIZE.y - AMOUNT_HEIGHT;
/// From the middle of a day's card to that of its reward's icon, at the top of the reward in the middle of the room.
constexpr Vector2 NORMAL_ICON_CENTER{0, (DAY_SIZE.y - REWARD_ROOM.top - REWARD_ROOM.bottom) / 2 + REWARD_ROOM.bottom -
                                            DAY_SIZE.y / 2 + NORMAL_REWARD_SIZE.y / 2 - NORMAL_ICON / 2};
constexpr Vector2 LARGE_REWARD_SIZE{230, 120};
constexpr float LARGE_REWARD_GAP = 24;

/// An icon over its amount, or beside it where the room is wide and low.
DailyRewardContentObject RewardPlace(Node parent, const std::string& name, const Vector2& size, bool beside = false) {
    DailyRewardContentObject place;
    const Node reward = parent.Child(name).Sized(size);
    const float iconSide = beside ? size.y : std::min(size.x, size.y - AMOUNT_HEIGHT);
    Icon(reward, "rewardIcon", "")
        .At(beside ? Align::LEFT : Align::TOP, {}, {iconSide, iconSide})
        .Bind(place.rewardIcon);
    const Node amount = Caption(reward, "amountText", "", 42).Bind(place.amountText);
    if (beside) {
        amount.Fill({.left = iconSide + 6}).Aligned(Align::LEFT);
    } else {
        amount.Across(Align::BOTTOM, 0, AMOUNT_HEIGHT);
    }
    return place;
}

/// A tick that covers a reward's icon, and leaves its amount to be read.
Node CheckMark(Node parent, const std::string& name, const Vector2& point, const Vector2& offset, float side) {
    const Node mark = Pill(parent, name, WHITE).At(point, offset, Vector2(side)).Hidden();
    Pill(mark, "face", CHARGE).Fill(6);
    Icon(mark, "check", "MarkCheck").Fill(22).Tinted(WHITE);
    return mark;
}

/// The card of a day, with its heading, its states and its claim button. Answers the room for its rewards.
Node DayCard(IDailyRewardContent& view, int day, const Vector2& size, const Color& color) {
    const Node card = view.Object();
    card.Sized(size);
    Slab(card, "slab", WHITE).Fill();
    const Node heading = Panel(card, "heading", color).Across(Align::TOP, -10, 64, 10);
    const Node line = heading.Child("line").Fill({12, 0, 12, 0});
    // The words stand on either side of the number, as each language has them.
    Caption(line, "dayText", std::to_string(day), 44).Sized({56, 56}).Bind(view.dayText);
    Caption(line, "dayLabel", Phrase{"Login_Day"}, 36).At(Align::CENTER, {-68, 0}, {80, 52}).Aligned(Align::RIGHT);
    Caption(line, "dayLabelAfter", Phrase{"Login_DayAfter"}, 36).At(Align::CENTER, {68, 0}, {80, 52});
    line["dayLabelAfter"].Aligned(Align::LEFT);

    const Node room = card.Child("rewards").Fill(REWARD_ROOM);
    // Not reached yet: the day waits under a veil.
    Panel(card, "activeObject", {Vector3(WHITE), 0.55f}).Fill({0, LIP, 0, 0}).Hidden().Bind(view.activeObject);
    // Claimed: a darker veil, over which the check marks stand.
    Panel(card, "nonActiveObject", {Vector3(SLATE), 0.45f}).Fill({0, LIP, 0, 0}).Hidden().Bind(view.nonActiveObject);
    TextButton(card, "getButton", GREEN, Phrase{"Login_Claim"}, 40)
        .Across(Align::BOTTOM, LIP + 6, CLAIM_HEIGHT, 14)
        .Hidden()
        .Bind(view.getButton);
    return room;
}

void NormalDay(Node grid, DailyRewardUI& tab, int day) {
    const Node card = grid.Child("day" + std::to_string(day));
    auto& view = card.Add<NormalDailyRewardContent>();
    tab.dailyRewardContents.push_back(&view);
    const Node room = DayCard(view, day, DAY_SIZE, BLUE);
    view.dailyRewardContentObject = RewardPlace(room, "reward", NORMAL_REWARD_SIZE);
    view.checkMarkObject = &CheckMark(card, "checkMarkObject", Align::CENTER, NORMAL_ICON_CENTER, NORMAL_ICON).Object();
}

void LargeDay(Node page, DailyRewardUI& tab, int day) {
    const Node card = page.Child("day" + std::to_string(day));
    auto& view = card.Add<LargeDailyRewardContent>();
    tab.dailyRewardContents.push_back(&view);
    const Node room = DayCard(view, day, LARGE_DAY_SIZE, ORANGE);
    Icon(card, "sparkleLeft", "sparkle").At(Align::TOP_LEFT, {18, -8}, {72, 72});
    Icon(card, "sparkleRight", "sparkle").At(Align::TOP_RIGHT, {-18, -8}, {72, 72});
    // The marks stand over the veil of a claimed day, each on its reward.
    const Node marks = card.Child("checkMarkObjects").Fill(REWARD_ROOM);
    for (int index = 0; index < LARGE_REWARDS; ++index) {
        const std::string name = "reward" + std::to_string(index);
        view.dailyRewardContentObjects.push_back(RewardPlace(room, name, LARGE_REWARD_SIZE, /*beside=*/true));
        const Node place = marks.Child(name).Sized(LARGE_REWARD_SIZE);
        const float side = LARGE_REWARD_SIZE.y;
        view.checkMarkObjects.push_back(&CheckMark(place, "checkMarkObject", Align::LEFT, {}, side).Object());
    }
    room.Row(LARGE_REWARD_GAP);
    marks.Row(LARGE_REWARD_GAP);
}

}  // namespace

void BuildDailyRewardTab(const Hud& /*hud*/, Node page, ShopUI& shopUI) {
    auto& view = page.Add<DailyRewardUI>();
    shopUI.dailyRewardUI = &view;

    Label(page, "hint", Phrase{"Login_Hint"}, 40).Across(Align::TOP, -6, 60).Tinted(SLATE);
    const Node grid = page.Child("days").Across(Align::TOP, -84, 2 * DAY_SIZE.y + 24);
    for (int day = 1; day <= NORMAL_DAYS; ++day) NormalDay(grid, view, day);
    grid.Grid(3, {20, 24});
    LargeDay(page, view, NORMAL_DAYS + 1);
    page["day7"].At(Align::TOP, {0, -84 - 2 * DAY_SIZE.y - 24 - 28}, LARGE_DAY_SIZE);
}

}  // namespace stickworks::screens
