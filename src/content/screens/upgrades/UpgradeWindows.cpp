/*
 * Builds the machine upgrade window and the merge chart, together with the HUD buttons that belong
 * to them. Both builders take the same path: a modal window, a view on its root that is published
 * through hud.items, a close button, one card or row per configuration entry, and then the HUD
 * button. The helpers fill in the views' widget pointers while they make the widgets, so a view is
 * wired up as its layout grows. What is listed comes from the resources asset, so a new generator
 * or level shows up without a change here.
 */
#include "content/screens/upgrades/UpgradeWindows.h"

#include "content/screens/hud/ActionButtons.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/state/Singleton.h"
#include "ui/upgrades/UpgradeViews.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

// Shared by a row and its connecting line, which has to span exactly one row to reach the next
// stop.
constexpr float CHART_ROW_HEIGHT = 168;

/// The screens are laid out before the singleton is set up.
const ResourcesData& Configuration() {
    return *Asset<ResourcesData>(Singleton::ResourceDataPath);
}

// For sprites that the configuration already holds, where Icon takes a name.
Node Portrait(Node parent, std::string name, SpriteRef sprite) {
    const Node portrait = Icon(parent, std::move(name), "");
    portrait.Get<Image>().sprite = std::move(sprite);
    return portrait;
}

OpenCloseButton& AddCloser(const Window& window, std::string name) {
    auto& closer = window.CloseButton(std::move(name)).Add<OpenCloseButton>();
    closer.BindWindow(window.root.Get<Transform>(), /*opens=*/false);
    return closer;
}

// View is deduced from the HUD field that is passed in, so the field decides which component the
// button gets. The face must have children called "icon" and "text".
template <class View>
View& AddOpener(const Hud& hud, const std::string& name, View*& field, const std::string& sprite, const Phrase& words) {
    const Node button = SideButtonFace(hud, hud.SlotButton(name, WHITE), sprite, words);
    View& view = hud.Control(button, field);
    button["icon"].Bind(view.buttonIcon);
    button["text"].Bind(view.text);
    return view;
}

// The generator's name serves twice, in the object's name and in the phrase key "Machine_" plus
// that name, so each upgradable generator needs such a phrase.
MachineUpgradeButton& MachineCard(Node grid, const GeneratorType& kind) {
    const Node card = ChunkyButton(grid, "machineUpgradeButton_" + kind.generatorName, BLUE).Sized({272, 340});
    auto& view = card.Add<MachineUpgradeButton>();
    Caption(card, "name", Phrase{"Machine_" + kind.generatorName}, 36).Across(Align::TOP, -14, 50, 18);
    const Node well = Panel(card, "well", Lighter(BLUE, 0.8f)).Across(Align::TOP, -68, 168, 22);
    Portrait(well, "icon", kind.upgradeData.icon).Sized({152, 152}).Bind(view.buttonIcon);

    const Node strip = Pill(card, "strip", SHADE).Across(Align::BOTTOM, LIP + 16, 62, 22);
    Icon(strip, "lockIcon", "lock").Sized({76, 76}).Bind(view.lockIcon);

    // Price, ad offer and level hang from this one parent, with the lock icon beside it as a
    // sibling, so either side can be switched without touching the other.
    const Node open = strip.Child("levelUIsParent").Fill().Bind(view.levelUIsParent);
    const Node price = IconCaption(open, "price", "screw", "", 44).Fill({.left = 8, .right = 14});
    price["text"].Bind(view.moneyText)["icon"].Bind(view.coinImage);
    AddAdOffer(open, view);

    const Node level = Pill(open, "level", INK).At(Align::TOP_RIGHT, {10, 58}, {104, 48});
    Label(level, "unit", "Lv", 24).At(Align::LEFT, {12, -2}, {34, 36}).Tinted(WHITE);
    Label(level, "levelText", "", 36).Fill({.left = 44, .right = 10}).Tinted(YELLOW).Bind(view.levelText);
    return view;
}

// One merge: two of a level give one of the next. Levels count from zero here but from one on the
// disc, so level 0 shows "1", two portraits of entry 0 and the result from entry 1. Entry level +
// 1 must exist.
HumanInfoPopUpCell ChartRow(Node list, int level) {
    const auto& levels = Configuration().stickManMergeAbleTypes;
    HumanInfoPopUpCell cell;
    const Node row = list.Child("cell" + std::to_string(level)).Sized({760, CHART_ROW_HEIGHT}).Bind(cell.cellContent);

    const Node stop = row.Child("stop").At(Align::LEFT, {0, 0}, {84, 84});
    Pill(stop, "line", WELL_COLOR).Sized({30, CHART_ROW_HEIGHT}).Bind(cell.line);
    // With its pivot at the top, the line hangs from the middle of its stop and ends 168 lower, at
    // the middle of the next one. The disc is made after it and so covers its upper end.
    cell.line->SetPivot(Align::TOP);
    Caption(Pill(stop, "disc", ORANGE).Fill(), "number", std::to_string(level + 1), 44).Fill(8);

    // The left inset of 104 clears the 84 wide stop by 20. That leaves 656 of the row's 760, and
    // the pieces take 544 plus four gaps of 14, which is 600.
    const Node sum = Panel(row, "sum", WELL_COLOR).Fill({104, 8, 0, 8});
    Portrait(sum, "human1", levels[level]->iconTexture).Sized({128, 128});
    Label(sum, "plus", "+", 72).Sized({56, 100}).Tinted(SLATE);
    Portrait(sum, "human2", levels[level]->iconTexture).Sized({128, 128});
    Icon(sum, "arrow", "chevron").Sized({72, 72}).Tinted(COIN);
    const Node result = Panel(sum, "result", Color(1)).Sized({160, 136});
    Portrait(result, "nextHuman", levels[level + 1]->iconTexture).Sized({128, 128}).Bind(cell.nextHuman);
    sum.Row(14);
    return cell;
}

}  // namespace

void BuildMachineUpgradeWindow(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "machineUpgradesUI", Phrase{"Upgrade_Title"}, ORANGE, {950, 1300});
    auto& view = window.root.Add<MachineUpgradesUI>();
    hud.items.machineUpgradesUI = &view;
    view.closeButton = &AddCloser(window, "machineUpgradeCloseButton");

    Label(window.body, "hint", Phrase{"Upgrade_Hint"}, 38).Across(Align::TOP, 18, 56).Tinted(SLATE);
    const Node grid = window.body.Child("cards").Fill({.top = 64});
    for (const GeneratorType* kind : Configuration().implementedGenerators) {
        // Generators that can't be upgraded get no card. The key is the pointer to the
        // configuration's own entry.
        if (kind->upgradable) view.machineUpgradeButtons.Add(kind, &MachineCard(grid, *kind));
    }
    // Three cards of 272 and two gaps of 18 make 852, which fits the window's width of 950.
    grid.Grid(3, {18, 20});

    AddOpener(hud, "machineUpgradeWindowButton", hud.items.machineUpgradeWindowButton, "wrench", {"Hud_Upgrade"})
        .BindWindow(window.root.Get<Transform>(), /*opens=*/true);
}

void BuildLevelChart(const Hud& hud) {
    const Window window =
        ModalWindow(hud.windows, "humanInfoPopUpUI", Phrase{"Chart_Title"}, GREEN, {880, 1420}, CardHeight::Grows);
    auto& view = window.root.Add<HumanInfoPopUpUI>();
    hud.items.humanInfoPopUpUI = &view;
    view.closeButton = &AddCloser(window, "humanInfoCloseButton");

    const Node content = ScrollList(window.body, "list").Fill()["content"].Bind(view.content);
    // The highest level merges into nothing, so there is one row fewer than there are levels: five
    // levels give rows 0 to 3.
    for (int level = 0; level + 1 < CountOf(Configuration().stickManMergeAbleTypes); ++level) {
        view.cells.push_back(ChartRow(content, level));
    }
    // Any spacing between the rows would leave gaps in the line that joins the stops.
    content.Column(0);
    // No stop follows the last row, so its line would lead nowhere. This relies on there being at
    // least one row, and so at least two levels.
    view.cells.back().line->Object().SetActive(false);

    AddOpener(hud, "humanInfoPopUpActivateButton", hud.items.humanInfoPopUpActivateButton, "chart", {"Hud_Chart"});
}

}  // namespace stickworks::screens
