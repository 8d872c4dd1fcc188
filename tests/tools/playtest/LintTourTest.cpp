#include <nlohmann/json.hpp>

#include "boot/Run.h"
#include "engine/render/Camera.h"
#include "game/components/MachineComponents.h"
#include "game/world/AreaInfo.h"
#include "game/world/AreaQueries.h"
#include "playtest/GameView.h"
#include "playtest/Lint.h"
#include "playtest/SaveFixtures.h"
#include "support/PlayTest.h"

namespace stickworks {
namespace {

/// A HUD button that opens a screen, and what to press on it in turn: its tabs, and what they offer.
struct TourScreen {
    std::string button;
    std::vector<std::string> presses;
};

struct LintTour {
    const char* name;
    Progress progress;
    Vector2 size;
    bool japanese = false;
    std::vector<TourScreen> screens;
};

void PrintTo(const LintTour& tour, std::ostream* out) {
    *out << tour.name;
}

/// What the HUD offers at each stage. The shop, which opens late, is seen on each of its tabs, and the day's gift is
/// claimed.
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
    screens.push_back({"shopUIActivateButton", {"skinPageTab", "dailyRewardPageTab", "getButton"}});
    return screens;
}();

constexpr Vector2 SMALL{540, 960};
constexpr Vector2 TALL{1080, 2400};
constexpr Vector2 SQUARE{768, 1024};

const LintTour TOURS[] = {
    {"NewSmall", Progress::New, SMALL, false, NEW_WINDOWS},
    {"NewTallJapanese", Progress::New, TALL, true, NEW_WINDOWS},
    {"NewSquare", Progress::New, SQUARE, false, NEW_WINDOWS},
    {"MiddleSmall", Progress::Middle, SMALL, false, MIDDLE_WINDOWS},
    {"MiddleTall", Progress::Middle, TALL, false, MIDDLE_WINDOWS},
    {"MiddleSquareJapanese", Progress::Middle, SQUARE, true, MIDDLE_WINDOWS},
    {"LateSmallJapanese", Progress::Late, SMALL, true, LATE_WINDOWS},
    {"LateTall", Progress::Late, TALL, false, LATE_WINDOWS},
    {"LateSquare", Progress::Late, SQUARE, false, LATE_WINDOWS},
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

    /// Goes to the next area that way once the game takes a tap, and waits until the game takes taps there. A
    /// window that the game opens meanwhile, as an offer after a launch, is looked at and closed.
    void Take(const std::string& way) {
        const std::string from = Area();
        for (int windows = 0;; ++windows) {
            // A full rocket flies when the player arrives, and the game takes no taps until it is gone.
            ASSERT_TRUE(
                WaitUntil([&] { return LoadedRun()->gameStat.playable && (IsReachable(way) || IsOpenWindow()); }, 60))
                << way;
            if (!IsOpenWindow()) break;
            ASSERT_LT(windows, 3) << way;
            Expect("a window in the area " + from);
            CloseWindow();
        }
        Tap(way);
        ASSERT_TRUE(WaitUntil([&] { return Area() != from && LoadedRun()->gameStat.playable; }, 10)) << way;
        Wait(1);
    }

    /// The camera stands where the area that the game thinks it shows is seen from.
    static void ExpectTheCameraOnTheArea() {
        const GameStat& stat = LoadedRun()->gameStat;
        const Vector3 point = CameraPointOf(*stat.currentArea).cameraTransform->Position();
        EXPECT_LT(glm::distance(point, stat.mainCamera->GetTransform().Position()), 0.5f) << Area();
    }

    static std::string Area() { return LoadedRun()->gameStat.currentArea->areaName; }

    static bool IsOpenWindow() {
        return std::ranges::any_of(Ui(), [](const UiElement& element) {
            std::string name = element.name;
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            return element.interactable && name.find("close") != std::string::npos && IsReachable(element.name);
        });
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
    Expect("the workshop");
    for (const TourScreen& screen : tour.screens) {
        ASSERT_TRUE(IsReachable(screen.button)) << screen.button;
        Tap(screen.button);
        Wait(1);
        Expect(screen.button);
        for (const std::string& press : screen.presses) {
            ASSERT_TRUE(IsReachable(press)) << press;
            Tap(press);
            Wait(0.6);
            Expect(screen.button + " " + press);
        }
        CloseWindow();
    }
    // Every area that is open, from left to right, and down the stairs and back up where they are.
    for (;;) {
        if (IsReachable("stairsDown")) {
            ASSERT_NO_FATAL_FAILURE(Take("stairsDown"));
            ExpectTheCameraOnTheArea();
            Expect("the area " + Area());
            ASSERT_NO_FATAL_FAILURE(Take("stairsUp"));
            ExpectTheCameraOnTheArea();
            Expect("the area " + Area() + ", back from below");
        }
        if (!IsReachable("areaMoveButton_Right")) break;
        ASSERT_NO_FATAL_FAILURE(Take("areaMoveButton_Right"));
        ExpectTheCameraOnTheArea();
        Expect("the area " + Area());
    }
    // Back after two hours: the welcome back waits for whatever window is shown, and each is seen alone.
    Away(7200);
    Wait(6);
    for (int window = 0; window < 3 && IsOpenWindow(); ++window) {
        Expect("back after two hours");
        CloseWindow();
    }
    Expect("back after two hours, every window closed");
}

INSTANTIATE_TEST_SUITE_P(LintTour, LongLintTourTest, testing::ValuesIn(TOURS),
                         [](const testing::TestParamInfo<LintTour>& info) { return std::string(info.param.name); });

/// Lint looks several times in a moment, as what moves (a bouncing arrow, a dragging hand, a rising amount) is over
/// other things at some moments only. It passes over the moments in which the camera moves to show something.
class LongMovingLintTest : public LongLintTourTest {
protected:
    void ExpectOver(double seconds, const std::string& where) {
        for (double waited = 0; waited < seconds; waited += LOOK_SECONDS) {
            Wait(LOOK_SECONDS);
            if (LoadedRun()->gameStat.playable) Expect(fmt::format("{} after {:.1f} s", where, waited));
        }
    }

    static constexpr double LOOK_SECONDS = 0.2;
};

using LongTutorialLintTest = LongMovingLintTest;

/// A new game: each step of the tutorial is looked at while its pointer moves, then done as the pointer says.
TEST_P(LongTutorialLintTest, EveryPointerLeavesWhatItPointsAtReadable) {
    if (GetParam().japanese) SpeakJapanese();
    const auto shown = [](const std::string& pointer) { return TryLocate("tutorialUI/" + pointer).has_value(); };
    const auto canPress = [](const std::string& button) {
        const auto element = Ui(button);
        return element && element->interactable && IsReachable(button);
    };
    for (int round = 0; round < 40 && LoadedRun()->gameStat.currentTutorial != TutorialState::Finish; ++round) {
        const std::string step =
            fmt::format("tutorial step {}", static_cast<int>(LoadedRun()->gameStat.currentTutorial));
        ExpectOver(2, step);
        if (shown("fingerRoot") && !Humans().empty()) {
            const EntityComponent* first = LoadedRun()->gameStat.currentArea->machines.front();
            Drag("human:0", first->GetComponent<PowerGeneratorComponent>()->idenfityName);
        } else if (shown("unlockFungerRoot")) {
            Tap("unlockFungerRoot");
        } else if (canPress("humanAddButton")) {
            Tap("humanAddButton");
        } else if (canPress("autoMergeButton")) {
            Tap("autoMergeButton");
        }
        // Soon enough that the next looks fall while what this step reveals comes up through the ground.
        Wait(0.3);
    }
    EXPECT_EQ(LoadedRun()->gameStat.currentTutorial, TutorialState::Finish);
}

const LintTour TUTORIAL_TOURS[] = {
    {"Small", Progress::New, SMALL},   {"SmallJapanese", Progress::New, SMALL, true},
    {"Tall", Progress::New, TALL},     {"TallJapanese", Progress::New, TALL, true},
    {"Square", Progress::New, SQUARE}, {"SquareJapanese", Progress::New, SQUARE, true},
};

INSTANTIATE_TEST_SUITE_P(LintTour, LongTutorialLintTest, testing::ValuesIn(TUTORIAL_TOURS),
                         [](const testing::TestParamInfo<LintTour>& info) { return std::string(info.param.name); });

using LongPopLintTest = LongMovingLintTest;

/// Amounts rise where batteries pay, one after another and from spots side by side.
TEST_P(LongPopLintTest, AmountsThatRiseWhereMoneyIsPaidStayReadable) {
    if (GetParam().japanese) SpeakJapanese();
    ExpectOver(30, "the workshop at play");
}

const LintTour POP_TOURS[] = {
    {"MiddleSmall", Progress::Middle, SMALL},         {"MiddleTallJapanese", Progress::Middle, TALL, true},
    {"MiddleSquare", Progress::Middle, SQUARE},       {"LateSmall", Progress::Late, SMALL},
    {"LateTallJapanese", Progress::Late, TALL, true}, {"LateSquareJapanese", Progress::Late, SQUARE, true},
};

INSTANTIATE_TEST_SUITE_P(LintTour, LongPopLintTest, testing::ValuesIn(POP_TOURS),
                         [](const testing::TestParamInfo<LintTour>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stickworks
