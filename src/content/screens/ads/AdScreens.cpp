/*
 * Builds two panels, hidden at first, that show what an ad or an absence brings the player. Both
 * builders make the root, attach the view and publish it through hud.items, then lay out the parts
 * and bind those that the view needs. Moving parts are named to match the paths in clips that are
 * written beside them, and a clip goes into its Animator last, when its tracks are complete.
 */
#include "content/screens/ads/AdScreens.h"

#include <fmt/format.h>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "rules/ads/AdvertizementManager.h"
#include "ui/ads/AdViews.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

/// Two stick-men hop on either side of a heap of coins, under the moon.
void NightShift(Node body) {
    // In a body 780 high the message ends at 80, this picture runs from 104 to 434 and the well
    // begins at 454.
    const Node night = Panel(body, "nightShift", Rgb(0x39478A)).Across(Align::TOP, -104, 330);
    AnimationClip motion = AnimationClip::Loop(1.6f);
    Icon(night, "moon", "moon").At(Align::TOP_RIGHT, {-36, -22}, {92, 92});

    constexpr Vector2 STARS[] = {{-320, 104}, {-170, 120}, {-112, 56}, {128, 104}, {204, 124}, {338, -4}};
    for (int i = 0; const Vector2& place : STARS) {
        const std::string name = fmt::format("star{}", i);
        // Peaks are 0.2 seconds apart, from 0.3 for the first star to 1.3 for the sixth; an eighth
        // would peak at 1.7, past the end of the loop.
        const float peak = 0.3f + 0.2f * i++;
        Icon(night, name, "sparkle").At(Align::CENTER, place, {40, 40});
        motion.Scale(name, {{0, 0.55f}, {peak, 1.1f}, {1.6f, 0.55f}});
    }
    // The top row comes first, so that lower coins overlap those above them.
    for (int row = 2; row >= 0; --row) {
        for (int i = 0; i < 3 - row; ++i) {
            // Row 0 puts its coins at x = -86, 0 and 86, row 1 at -43 and 43, and row 2 at 0, so
            // the heap is centred.
            const Vector2 place(86 * (i - 1 + row / 2.f), 22 + 70 * row);
            Icon(night, "coin", "coin").At(Align::BOTTOM, place, {116, 116}).Turned(14.f * (i - row));
        }
    }
    for (const auto& [name, side, sprite] : {std::tuple{"left", -1.f, "human.0"}, {"right", 1.f, "human.2"}}) {
        // The clip moves the figure inside a holder, so its keys are offsets from the holder's
        // place and serve both sides.
        Icon(night.Child(name).At(Align::BOTTOM, {238 * side, 112}, {}), "figure", sprite).Sized({190, 190});
        // The left one hops from 0 to 0.5 seconds, the right one from 0.8 to 1.3.
        const float start = 0.4f + 0.4f * side;
        motion.Move(name + std::string("/figure"), {{start, 0}, {start + 0.25f, {0, 26}}, {start + 0.5f, 0}});
    }
    night.Add<Animator>(MakeGraph({{"Cheer", motion}}));
}

Node CollectButton(Node body) {
    const Node button = ChunkyButton(body, "collectButton", GREEN).At(Align::BOTTOM_RIGHT, {}, {480, 150});
    Icon(button, "adsImage", "ad").At(Align::LEFT, {26, LIP / 2}, {84, 84});
    // The margins clear the icon, which ends at 26 + 84 = 110, and the multiplier, which takes 22
    // + 104 = 126.
    Caption(button, "text", Phrase{"Offline_Collect"}, 54).Fill({120, LIP, 128, 0});
    const std::string times = fmt::format("×{}", AdvertizementManager::COLLECT_MULTIPLIER);
    Caption(button, "multiplier", times, 72).At(Align::RIGHT, {-22, LIP / 2}, {104, 90}).Tinted(YELLOW);
    return button;
}

/// The card springs in, and the seconds take turns on its clock.
void AddCountdown(Node notice) {
    constexpr float LENGTH = AdvertizementManager::AD_BREAK_WARNING;
    AnimationClip clip = AnimationClip::Once(LENGTH).Scale("card", {{0, 0.5f}, {0.14f, 1.06f}, {0.26f, 1}});
    const Node rim = Pill(notice["card"], "clock", INK).At(Align::LEFT, {26, LIP / 2}, {124, 124});
    Pill(rim, "face", ORANGE).Fill(6);
    for (int second = 1; second <= LENGTH; ++second) {
        const std::string digit = std::to_string(second);
        // For a warning of 3 seconds the "3" starts at 0, the "2" at 1 and the "1" at 2. The
        // digits lie on one spot, and each is back at scale 0 when the next starts.
        const float start = LENGTH - second;
        Caption(rim, digit, digit, 76).Fill();
        clip.Scale("card/clock/" + digit,
                   {{start, 0}, {start + 0.12f, 1.3f}, {start + 0.3f, 1}, {start + 0.9f, 1}, {start + 1, 0}});
    }
    notice.Add<Animator>(MakeGraph({{"Countdown", clip}}));
}

}  // namespace

void BuildOfflineEarningWindow(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "offlineEarningUI", Phrase{"Offline_Title"}, ORANGE, {880, 940});
    auto& view = window.root.Add<OfflineEarningUI>();
    hud.items.offlineEarningUI = &view;

    Label(window.body, "message", Phrase{"Offline_Message"}, 44).Across(Align::TOP, 0, 80);
    NightShift(window.body);
    const Node well = Panel(window.body, "well", WELL_COLOR).Across(Align::BOTTOM, 178, 148);
    // The index moves on from the line to its text, so the tint and the binding go to the text and
    // not to the icon.
    IconCaption(well, "amount", "coin", "", 92).Fill(10)["text"].Tinted(COIN).Bind(view.moneyText);
    TextButton(window.body, "closeButton", STEEL, Phrase{"Offline_Close"}, 54)
        .At(Align::BOTTOM_LEFT, {}, {284, 150})
        .Bind(view.closeButton);
    CollectButton(window.body).Bind(view.collectButton);
}

void BuildAdBreakNotice(const Hud& hud) {
    // Over the tray, for the few seconds that it shows, where it hides neither a button nor a price nor a coin that
    // rises from a charger.
    const Node notice = hud.windows.Child("adBreakUI").At(Align::BOTTOM, {0, 440}, {700, 190}).Hidden();
    auto& view = notice.Add<AdBreakUI>();
    hud.items.adBreakUI = &view;

    const Node card = Slab(notice, "card", WHITE).Fill();
    Label(card, "title", Phrase{"AdBreak_Title"}, 52).At(Align::LEFT, {170, 36}, {250, 64}).Aligned(Align::LEFT);
    const Node note = Label(card, "note", Phrase{"AdBreak_Reward"}, 34).At(Align::LEFT, {170, -24}, {250, 48});
    note.Aligned(Align::LEFT).Tinted(SLATE);

    const Node well = Panel(card, "well", WELL_COLOR).At(Align::RIGHT, {-24, LIP / 2}, {244, 128});
    IconCaption(well, "moneyRoot", "coin", "", 52).Fill(12).Bind(view.moneyRoot)["text"].Bind(view.moneyText);
    // Fills the same well as moneyRoot, so the two overlap unless one is hidden.
    const Node human = well.Child("humanRoot").Fill().Bind(view.humanRoot);
    Icon(human, "humanImage", "").At(Align::CENTER, {-46, 0}, {112, 112}).Bind(view.humanImage);
    Caption(human, "count", "+1", 56).At(Align::CENTER, {50, 0}, {96, 70});
    // Must come after the card, which it looks up by path; a path that isn't there throws.
    AddCountdown(notice);
}

}  // namespace stickworks::screens
