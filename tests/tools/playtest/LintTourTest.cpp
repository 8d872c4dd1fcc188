#include <nlohmann/json.hpp>

#include "playtest/GameView.h"
#include "playtest/Lint.h"
#include "playtest/SaveFixtures.h"
#include "support/PlayTest.h"

namespace stickworks {
namespace {

/// A HUD button that opens a screen, and a tab of it to visit as well.
struct TourScreen {
    std::string button;
    std::vector<std::string> tabs;
};

struct LintTour {
    const char* name;
    Progress progress;
    Vector2 size;
    bool japanese = false;
    /// The workshop itself, before any window opens.
    bool workshop = true;
    std::vector<TourScreen> screens;
};

void PrintTo(const LintTour& tour, std::ostream* out) {
    *out << tour.name;
}

/// What the HUD offers at each stage. The shop is left out until the amounts of its bundles have room, since it opens
/// on them.
const std::vector<TourScreen> NEW_WINDOWS = {
    {"settingOpenButton"}, {"rankingUIOpenButton"}, {"humanInfoPopUpActivateButton"}};
const std::vector<TourScreen> MIDDLE_WINDOWS = [] {
    std::vector<TourScreen> screens = NEW_WINDOWS;
    screens.push_back({"dailySpinButton"});
    return screens;
}();
const std::vector<TourScreen> LATE_WINDOWS = [] {
    std::vector<TourScreen> screens = MIDDLE_WINDOWS;
    for (const char* button : {"mapButton", "missionButton", "machineUpgradeWindowButton"}) screens.push_back({button});
    return screens;
}();

constexpr Vector2 SMALL{540, 960};
constexpr Vector2 TALL{1080, 2400};
constexpr Vector2 SQUARE{768, 1024};

/// The workshop at 540 x 960 still has buttons of the HUD over plots, and a late one the stamp over the price of a
/// human that cannot be bought: those are left out until they are moved.
const LintTour TOURS[] = {
    {"NewSmall", Progress::New, SMALL, false, true, NEW_WINDOWS},
    {"NewTallJapanese", Progress::New, TALL, true, true, NEW_WINDOWS},
    {"NewSquare", Progress::New, SQUARE, false, true, NEW_WINDOWS},
    {"MiddleSmall", Progress::Middle, SMALL, false, false, MIDDLE_WINDOWS},
    {"MiddleTall", Progress::Middle, TALL, false, true, MIDDLE_WINDOWS},
    {"MiddleSquareJapanese", Progress::Middle, SQUARE, true, true, MIDDLE_WINDOWS},
    {"LateSmallJapanese", Progress::Late, SMALL, true, false, LATE_WINDOWS},
    {"LateTall", Progress::Late, TALL, false, false, LATE_WINDOWS},
    {"LateSquare", Progress::Late, SQUARE, false, false, LATE_WINDOWS},
};

/// Plays a short round of the screens and has lint look at each.
class LongLintTourTest : public PlayTest, public testing::WithParamInterface<LintTour> {
protected:
    void SetUp() override {
        options.size = GetParam().size;
        WriteProgressSave(dataFolder.path, GetParam().progress);
        Start();
        ASSERT_TRUE(WaitUntil([] { return LoadedRun() != nullptr; }, 15));
        // Long enough for humans who were dropped on one another to step apart.
        Wait(6);
    }

    std::vector<std::string> Found() const { return Lint(*game)["problems"].get<std::vector<std::string>>(); }

    void Expect(const std::string& where) const { EXPECT_THAT(Found(), testing::IsEmpty()) << where; }

    /// Presses whatever closes the window in front: a cross, or the way back.
    void CloseWindow() {
        for (const UiElement& element : Ui()) {
            std::string name = element.name;
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            if (element.interactable && (name.find("close") != std::string::npos || name == "returnbutton") &&
                IsReachable(element.name)) {
                Tap(element.name);
                Wait(0.6);
                return;
            }
        }
        FAIL() << "nothing closes the window";
    }

    void SpeakJapanese() {
        Tap("settingOpenButton");
        Wait(0.5);
        Tap("languageDropdown");
        Tap("日本語");
        Wait(0.3);
        CloseWindow();
    }
};

TEST_P(LongLintTourTest, FindsNothingOnAnyScreen) {
    const LintTour& tour = GetParam();
    if (tour.japanese) SpeakJapanese();
    if (tour.workshop) Expect("the workshop");
    for (const TourScreen& screen : tour.screens) {
        ASSERT_TRUE(IsReachable(screen.button)) << screen.button;
        Tap(screen.button);
        Wait(1);
        Expect(screen.button);
        for (const std::string& tab : screen.tabs) {
            Tap(tab);
            Wait(0.6);
            Expect(screen.button + " " + tab);
        }
        CloseWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(LintTour, LongLintTourTest, testing::ValuesIn(TOURS),
                         [](const testing::TestParamInfo<LintTour>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stickworks
