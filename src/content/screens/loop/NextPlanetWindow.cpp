/*
 * Builds the window that asks before the move to the next planet, with three facts above its
 * answers. The view is published in hud.items, and its yes, no and close buttons are bound for the
 * code that acts on them.
 */
#include "content/screens/loop/NextPlanetWindow.h"

#include "ui/loop/NextPlanetUIManager.h"

namespace stickworks::screens {
namespace {

// The key is both the row's name and its phrase, so each fact needs a key of its own.
void AddFact(Node facts, const std::string& sprite, const std::string& key) {
    const Node row = Panel(facts, key, WELL_COLOR).Sized({780, 130});
    Icon(row, "icon", sprite).At(Align::LEFT, {22, 0}, {92, 92});
    Label(row, "text", Phrase{key}, 38).Fill({136, 10, 20, 10}).Aligned(Align::LEFT).Wrapped();
}

}  // namespace

void BuildNextPlanetWindow(const Hud& hud) {
    const Window window =
        ModalWindow(hud.windows, "moveNextPlanetConfirmUI", Phrase{"NextPlanet_Title"}, Palette::PURPLE, {880, 1060});
    auto& view = window.root.Add<NextPlanetUI>();
    hud.items.moveNextPlanetConfirmUI = &view;

    Icon(window.body, "picture", "planet").At(Align::TOP, {}, {260, 260});
    const Node facts = window.body.Child("facts").Across(Align::TOP, -280, 420);
    AddFact(facts, "human.1", "NextPlanet_Humans");
    AddFact(facts, "screw", "NextPlanet_Kept");
    AddFact(facts, "coin", "NextPlanet_Reset");
    // Three rows of 130 and two gaps of 14 take 418 of the 420 units, so a fourth fact needs a
    // taller box.
    facts.Column(14);

    TextButton(window.body, "noButton", Palette::STEEL, Phrase{"NextPlanet_No"})
        .At(Align::BOTTOM_LEFT, {}, {370, 150})
        .Bind(view.noButton);
    TextButton(window.body, "yesButton", Palette::GREEN, Phrase{"NextPlanet_Yes"})
        .At(Align::BOTTOM_RIGHT, {}, {370, 150})
        .Bind(view.yesButton);
    window.CloseButton().Bind(view.closeButton);
}

}  // namespace stickworks::screens
