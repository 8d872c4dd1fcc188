/*
 * Feeds lines of playtest commands to a running game and compares the JSON answers with what
 * reached the game. Run passes the text through RunCommands and keeps the overall verdict in
 * succeeded, while witness holds the touches and typed text, and clicks counts the presses in each
 * window that AddWindow builds. The last test does without commands and asks Locate and TryLocate
 * directly.
 */
#include <sstream>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "platform/desktop/overlay/Overlay.h"
#include "playtest/Commands.h"
#include "support/BareGameTest.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

class PlaytestTest : public BareGameTest {
protected:
    void SetUp() override { Start(); }

    std::string Run(const std::string& commands) {
        std::istringstream input(commands);
        std::ostringstream output;
        succeeded = RunCommands(*game, input, output);
        return output.str();
    }

    SceneObject& AddWindow(const std::string& name) {
        SceneObject& window = witness->Object().AddChild(name);
        window.Add<Canvas>();
        Overlay::AddBackdrop(window, Color(0, 0, 1, 1));
        // The name enters clicks only further down, so the first window's button starts at x 0 and
        // the second's at 300. Being 200 wide, they don't cover each other; the front window's
        // backdrop is what blocks the back one.
        Button& close = Overlay::AddButton(window, "close", {{clicks.size() * 300, 0}, {200, 100}}, Color(1));
        Overlay::AddText(close.Object(), "label", {}, 40, Color(1)).SetText(name);
        // A map leaves its elements in place when others are added, so this reference still holds
        // after the next window.
        close.onClick.Add([&count = clicks[name]] { ++count; });
        return window;
    }

    bool succeeded = false;
    std::map<std::string, int> clicks;
};

TEST_F(PlaytestTest, AFaultyCommandIsAnsweredAndTheNextOneStillRuns) {
    for (const std::string command :
         {"jump", "wait", "wait -1", "wait nan", "wait 1 2", "tap nothing", "hold 1,1", "drag 1,1 nothing", "ui now"}) {
        // The pattern has to match the whole output, with a dot for each line end: one answer to
        // the faulty line, none to the blank one, one to the wait.
        EXPECT_THAT(Run(command + "\n\nwait 0.1\n"), testing::MatchesRegex(R"(\{"ok":false,.*\}.\{"ok":true\}.)"));
        // One failed command fails the whole run, even when the last one went well.
        EXPECT_FALSE(succeeded) << command;
    }
    EXPECT_EQ(witness->touches, "");
}

TEST_F(PlaytestTest, CommandsArriveAsTouchesAndText) {
    Run("tap 10,10\nhold 10,10 0.1\ndrag 10,10 200,10\ntype 棒 man\r\n");
    EXPECT_TRUE(succeeded);
    // The tap leaves BSE, the hold BSSSSSE, and the drag a run of M between B and E.
    EXPECT_EQ(witness->touches, "BSEBSSSSSEBMMMMMMMME");
    EXPECT_EQ(witness->typed, "棒 man");
}

TEST_F(PlaytestTest, ATapPressesOnlyWhatAFingerWouldReach) {
    SceneObject& back = AddWindow("back");
    AddWindow("front");
    // The bare name fits a button in both windows, and the press has to land in the front one.
    Run("tap back/close\ntap close");
    EXPECT_EQ(clicks["back"], 0);
    EXPECT_EQ(clicks["front"], 1);
    EXPECT_EQ(Run("shown back/close\nshown front/close\nshown side"), R"({"shown":true,"reachable":false})"
                                                                      "\n"
                                                                      R"({"shown":true,"reachable":true})"
                                                                      "\n"
                                                                      R"({"shown":false,"reachable":false})"
                                                                      "\n");

    back.SetActive(false);
    EXPECT_EQ(Run("ui"), R"({"ui":[{"name":"close","text":"front","interactable":true},)"
                         R"({"name":"label","text":"front","interactable":false}]})"
                         "\n");
    EXPECT_THAT(game->Shot().At(5, 5), IsNear(Color(0, 0, 1, 1), 0.01f));
}

TEST_F(PlaytestTest, ThingsInTheWorldAreFoundThroughTheTopCameraThatSeesThem) {
    SceneObject& root = witness->Object();
    root.AddChild("low").Add<Camera>();
    Camera& top = root.AddChild("top").Add<Camera>();
    top.order = 1;
    // Set aside from the low camera, so that a point projected through the wrong one misses the
    // expected place.
    top.GetTransform().SetPosition({1, 0, 0});
    Camera& blind = root.AddChild("blind").Add<Camera>();
    // It has the highest order but no layers to draw, so the search must pass over it.
    blind.layers = {};
    blind.order = 2;

    SceneObject& crate = root.AddChild("crate");
    crate.transform.SetPosition({0, 0, 20});
    crate.AddChild("body").Add<BoxCollider>(ONE, UP);
    // The crate's origin is at height 0; the expected height of 1 comes from the collider in its
    // child.
    EXPECT_THAT(Locate("crate"), IsNear(Vector2(top.WorldToScreen({0, 1, 20})), 0.01f));

    SceneObject& sign = crate.AddChild("sign");
    sign.Add<Canvas>(Canvas::Space::World);
    Overlay::AddWidget(sign, "price", {{2, 3}, {1, 1}});
    EXPECT_THAT(Locate("price"), IsNear(Vector2(top.WorldToScreen({2, 3, 20})), 0.01f));

    crate.transform.SetPosition({0, 0, -20});
    EXPECT_FALSE(TryLocate("crate") || TryLocate("price"));
}

}  // namespace
}  // namespace stickworks
