/*
 * Lays out a button that opens the debug menu and a dark glass menu of shortcut rows, all under
 * one node in the window layer. A DebugButtons view sits on that node, and each control is bound
 * to one of its fields as it is made. The menu starts hidden, and the view has its root to show it
 * by.
 */
#include "content/screens/debug/DebugPanel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/debug/DebugButtons.h"

namespace stickworks::screens {
namespace {

/// Its right end is left free for a mark or a count.
Node Shortcut(Node menu, const std::string& name, const std::string& sprite, const std::string& key) {
    const Node button = ChunkyButton(menu, name, Palette::SLATE).Sized({520, 104});
    Icon(button, "icon", sprite).At(Align::LEFT, {20, LIP / 2}, {60, 60});
    // The icon spans 20 to 80 from the left, so the text starts at 96. On the right, AtRightEnd's
    // mark takes 24 + 60 = 84, which the margin of 96 keeps clear.
    Caption(button, "text", Phrase{key, "Debug"}, 38).Fill({96, LIP, 96, 0}).Aligned(Align::LEFT);
    return button;
}

Node AtRightEnd(Node node) {
    return node.At(Align::RIGHT, {-24, LIP / 2}, {60, 60}).Tinted(Palette::CHARGE);
}

}  // namespace

void BuildDebugPanel(const Hud& hud) {
    // Leaves before a node is made or hud.items.debugButtons is set, so that field keeps the value
    // it had.
    if (!STICKWORKS_DEBUG_PANEL) return;

    const Node panel = hud.windows.Child("debugButtons").Fill();
    auto& view = panel.Add<DebugButtons>();
    hud.items.debugButtons = &view;
    // Beside the banner, where the game has nothing.
    IconButton(panel, "debugMenuActivateButton", Palette::SLATE, "wrench")
        .At(Align::BOTTOM_LEFT, {12, 12}, {96, 102})
        .Bind(view.debugMenuActivateButton);

    const Node menu = Panel(panel, "debugMenusRoot", DARK_GLASS).Sized({560, 1160}).Blocking().Hidden();
    const Node rocket = Shortcut(menu, "rocketBoostButton", "bolt", "RocketBoost").Bind(view.rocketBoostButton);
    AtRightEnd(Icon(rocket, "rocketBoostCheckImage", "MarkCheck")).Bind(view.rocketBoostCheckImage);
    Shortcut(menu, "getMoneyButton", "coin", "GetMoney").Bind(view.getMoneyButton);
    Shortcut(menu, "getScrewButton", "screw", "GetScrew").Bind(view.getScrewButton);
    Shortcut(menu, "getLoopDiamondButton", "diamond", "GetLoopDiamond").Bind(view.getLoopDiamondButton);
    Shortcut(menu, "getMaxHumanButton", "human.15", "GetMaxHuman").Bind(view.getMaxHumanButton);
    const Node loop = Shortcut(menu, "loopCountAddButton", "planet", "AddLoop").Bind(view.loopCountAddButton);
    AtRightEnd(Caption(loop, "currentLoopCountText", "", 44)).Bind(view.currentLoopCountText);
    Shortcut(menu, "adsPriceOffStartButton", "ad", "AdsPriceOff").Bind(view.adsPriceOffStartButton);
    Shortcut(menu, "human3PriceOffStartButton", "human.3", "Human3PriceOff").Bind(view.human3PriceOffStartButton);
    Shortcut(menu, "manualSaveButton", "checklist", "Save").Bind(view.manualSaveButton);
    // Nine rows of 104 with eight gaps of 8 come to 1000, within the panel's height of 1160.
    // Another row adds 112.
    menu.Column(8, Align::CENTER).Bind(view.debugMenusRoot);
}

}  // namespace stickworks::screens
