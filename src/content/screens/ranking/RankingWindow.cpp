/*
 * Builds the ranking window, the name editor inside it and the HUD button that shows the player's
 * place. Row makes one layout for the player and the rivals, and the view keeps pointers to the
 * rows. BuildRankingWindow gives the view its measures, close button, list and rows before it
 * calls OnSetupWindow, and adds the edit button and the editor afterwards.
 */
#include "content/screens/ranking/RankingWindow.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "ui/frame/OpenCloseButton.h"
#include "ui/ranking/RankingViews.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

constexpr float ROW_HEIGHT = 130;
constexpr float ROW_SPACE = 12;
constexpr float ROW_WIDTH = 840;
constexpr float NAME_FONT_SIZE = 46;
/// A longer name is cut, not squeezed further.
constexpr float NAME_MIN_FONT_SIZE = 34;

// The player's row differs in its colours, its isPlayer flag and the Caption for its name. Of the
// 840 units the place takes 18 to 168, the name 192 to 542 and the money 552 to 822, so a name box
// wider by more than 10 would run into the money.
RankingContent& Row(Node list, const std::string& name, bool isPlayer) {
    const Color ground = isPlayer ? Lighter(YELLOW, 0.45f) : WELL_COLOR;
    const Node row = Panel(list, name, ground).At(Align::TOP, {}, {ROW_WIDTH, ROW_HEIGHT});
    auto& view = row.Add<RankingContent>();
    view.isPlayer = isPlayer;
    row.Bind(view.contentTransform);

    const Node place = Pill(row, "place", isPlayer ? ORANGE : SLATE).At(Align::LEFT, {18, 0}, {150, 84});
    Caption(place, "rankingNumberText", "", 48).Fill({12, 4, 12, 4}).Bind(view.rankingNumberText);
    const Node nameText =
        (isPlayer ? Caption(row, "userNameText", "", NAME_FONT_SIZE) : Label(row, "userNameText", "", NAME_FONT_SIZE))
            .At(Align::LEFT, {192, 0}, {350, 90})
            .Aligned(Align::LEFT)
            .Bind(view.userNameText);
    nameText.Get<Text>().format.minFontSize = NAME_MIN_FONT_SIZE;
    const Node money = Pill(row, "money", SHADE).At(Align::RIGHT, {-18, 0}, {270, 84});
    // Margins run left, bottom, right, top. The child "text" is what gets bound, not the whole
    // line with its coin.
    IconCaption(money, "amount", "coin", "", 44).Fill({14, 4, 18, 4})["text"].Bind(view.moneyText);
    return view;
}

/// Within the ranking, which it stands over while it is open, and which takes it along when it closes.
void BuildNameEditor(const Hud& hud, Node ranking) {
    const Window window = ModalWindow(ranking, "editNameUI", Phrase{"Ranking_EditTitle"}, PURPLE, {840, 720});
    auto& view = window.root.Add<EditNameUI>();
    hud.items.editNameUI = &view;

    const Node now = Panel(window.body, "now", WELL_COLOR).Across(Align::TOP, -10, 110);
    Label(now, "label", Phrase{"Ranking_Now"}, 40).At(Align::LEFT, {24, 0}, {150, 70}).Tinted(SLATE);
    // Starts 16 units after the label, which ends at 174.
    Label(now, "preNameText", "", 50).Fill({.left = 190, .right = 24}).Aligned(Align::LEFT).Bind(view.preNameText);
    TextField(window.body, "inputField", Phrase{"Ranking_Placeholder"})
        .Across(Align::TOP, -150, 120)
        .Bind(view.inputField);
    TextButton(window.body, "cancelButton", STEEL, Phrase{"Ranking_Cancel"})
        .At(Align::BOTTOM_LEFT, {}, {330, 140})
        .Bind(view.cancelButton);
    TextButton(window.body, "saveButton", GREEN, Phrase{"Ranking_Save"})
        .At(Align::BOTTOM_RIGHT, {}, {330, 140})
        .Bind(view.saveButton);
}

void BuildRankingButton(const Hud& hud) {
    const Node button = hud.SlotButton("rankingUIOpenButton", WHITE);
    RankingOpenButton& view = hud.Control(button, hud.items.rankingUIOpenButton);
    // Raised by half of LIP, which centres the icon in the part above the button's lip, the same
    // part that the text fills.
    Icon(button, "icon", "trophy").At(Align::LEFT, {8, LIP / 2}, {70, 70}).Bind(view.buttonIcon);
    Label(button, "rankingText", "#99", 46).Fill({.left = 74, .bottom = LIP, .right = 10}).Bind(view.rankingText);
    // Copied only after Bind has set the view's pointer; taken earlier, it would not point at the
    // label.
    hud.items.rankingText = view.rankingText;
}

}  // namespace

void BuildRankingWindow(const Hud& hud) {
    const Window window =
        ModalWindow(hud.windows, "rankingUI", Phrase{"Ranking_Title"}, PURPLE, {960, 1560}, CardHeight::Grows);
    auto& view = window.root.Add<RankingUI>();
    hud.items.rankingUI = &view;
    // A row and its gap make 142 units. The view is given both numbers because Row puts all rows
    // at the same place.
    view.contentHeight = ROW_HEIGHT;
    view.space = ROW_SPACE;
    view.closeButton = &window.CloseButton("rankingCloseButton").Add<OpenCloseButton>();
    // The same component can open or close a window; the flag makes this one close the ranking.
    view.closeButton->BindWindow(window.root.Get<Transform>(), /*opens=*/false);

    const Node list = ScrollList(window.body, "scrollRect").Fill({.bottom = 170, .top = 24}).Bind(view.scrollRect);
    list.Get<Widget>().clips = true;
    const Node content = list["content"].Bind(view.contentRootTransform);
    view.playerRankingContent = &Row(content, "playerRankingContent", true);
    // The view decides the number of rivals: every slot that its container already has gets a row,
    // named from enemyRankingContent0 on.
    for (std::size_t rival = 0; rival < view.enemyRankingContents.size(); ++rival) {
        view.enemyRankingContents[rival] = &Row(content, "enemyRankingContent" + std::to_string(rival), false);
    }
    // Has to follow the scroll list and the rows, whose pointers are set by now. The pointer to
    // the edit button is not bound until after this call.
    view.OnSetupWindow();
    const Node edit =
        ChunkyButton(window.body, "editNameButton", BLUE).At(Align::BOTTOM, {}, {460, 140}).Bind(view.editNameButton);
    IconCaption(edit, "line", "pencil", Phrase{"Ranking_Edit"}, 52).Fill({30, LIP + 10, 30, 10});

    BuildNameEditor(hud, window.root);
    BuildRankingButton(hud);
}

}  // namespace stickworks::screens
