/*
 * Runs the spin scene on a plain engine and steers it through the shared SceneConnectData.
 * onStartDailySpin lets the figure fall, gates add copies of it, the cup adds each figure to
 * getAmount, and onFinishedSpinRagdoll reports the end, which the fixture counts in finishes. Some
 * tests raise the trigger events by hand to get an exact contact, while others let the physics
 * play out. Both counters outlive an unload, so tests that load repeatedly and read them reset
 * them first.
 */
#include "content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/state/Singleton.h"
#include "spin/GateManager.h"
#include "spin/SpinGameMain.h"
#include "spin/SpinRagdollManager.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

/// The spin scene by itself, with the game's content and configuration, as the main game would load it.
class SpinSceneTest : public EngineTest {
protected:
    static constexpr double TIME_LIMIT = 30;

    SpinSceneTest() {
        // The content has to be defined first, because the singleton is built from an asset in
        // that catalog.
        DefineContent(engine.catalog);
        singleton.emplace(Asset<ResourcesData>(Singleton::ResourceDataPath));
        finished = Connected().onFinishedSpinRagdoll.Connect([this] { ++finishes; });
    }

    static SceneConnectData& Connected() { return Singleton::Instance().sceneConnectData; }

    // The main script must sit on the scene's first root object. One frame runs before the
    // reference is handed out, and it is good only until Unload.
    SpinGameMain& Load() {
        Scene& spin = engine.LoadScene(*Asset<Template>("DailySpin"));
        Step();
        return *spin.Objects().front()->Get<SpinGameMain>();
    }
    void Unload() {
        engine.UnloadScene("DailySpin");
        Step();
    }
    static SpinRagdoll& First(const SpinGameMain& main) { return *main.RagdollManager()->Ragdolls().front(); }
    /// The first figure and the copies of the gates that were taken down.
    static int Made(const SpinGameMain& main) {
        // A gate serves one figure, adds its multiplier less one, and is then inactive. With a 3
        // and a 2 taken down, this gives 1 + 2 + 1 = 4. The gates are read from the loaded scene,
        // so call it before Unload.
        int made = 1;
        for (const Gate* gate : main.Gates()->Gates())
            made += gate->Object().IsActiveSelf() ? 0 : gate->muiltiplier - 1;
        return made;
    }
    /// Answers the seconds that it took, or more than the limit.
    double DropAndWait() {
        // Needs finishes to be 0, or the loop ends at once and answers 0 seconds.
        Connected().onStartDailySpin();
        double seconds = 0;
        for (; finishes == 0 && seconds <= TIME_LIMIT; seconds += FRAME) Step();
        return seconds;
    }

    // Members end in reverse order, so the connection is gone before the singleton whose event it
    // listens to.
    std::optional<Singleton> singleton;
    Connection finished;
    int finishes = 0;
};

TEST_F(SpinSceneTest, TheFigureSwaysUntilTheTapAndThenFallsAlone) {
    SpinGameMain& main = Load();
    SpinRagdoll& figure = First(main);
    const float height = figure.GetTransform().Position().y;
    float leftmost = 0;
    float rightmost = 0;
    // Five seconds, long enough for the sway to reach both ends. The height must not change on any
    // frame.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        const Vector3 position = figure.GetTransform().Position();
        leftmost = std::min(leftmost, position.x);
        rightmost = std::max(rightmost, position.x);
        ASSERT_FLOAT_EQ(position.y, height);
    }
    EXPECT_NEAR(leftmost, -3, 0.1f);
    EXPECT_NEAR(rightmost, 3, 0.1f);

    // The repeated start must not release another figure, so the count below stays at one.
    Connected().onStartDailySpin();
    Connected().onStartDailySpin();
    Step(30);
    EXPECT_LT(figure.GetTransform().Position().y, height - 1);
    EXPECT_EQ(main.RagdollManager()->Ragdolls().size(), 1u);
}

TEST_F(SpinSceneTest, AGateAddsItsCopiesBesideTheFigureAndNeverOutsideTheCourse) {
    // A copy is normally placed 0.3 to the right. From 4.4 that would be 4.7, past the 4.6 that
    // bounds the course, so at the edges only the bound is checked and not the exact place.
    const struct {
        float x;
        bool beside;
    } cases[] = {{0, true}, {4.4f, false}, {-4.4f, false}};
    for (const auto& [x, beside] : cases) {
        SpinGameMain& main = Load();
        SpinRagdoll& figure = First(main);
        figure.GetTransform().SetPosition({x, 0, 0});
        Gate& gate = *main.Gates()->Gates().front();
        gate.muiltiplier = 3;
        Collider& limb = *figure.Object().Get<Collider>();
        // Raised by hand with one limb, so the figure stays exactly where it was put.
        gate.onTriggerEnter(gate, limb);

        const std::vector<SpinRagdoll*>& figures = main.RagdollManager()->Ragdolls();
        ASSERT_EQ(figures.size(), 3u) << x;
        // Taken down, so no other contact reaches it.
        EXPECT_FALSE(gate.Object().IsActiveSelf());
        const Vector3 origin = figure.GetTransform().Position();
        const Vector3 first = figures[1]->GetTransform().Position() - origin;
        const Vector3 second = figures[2]->GetTransform().Position() - origin;
        for (const SpinRagdoll* copy : figures) EXPECT_LT(std::abs(copy->GetTransform().Position().x), 4.6f) << x;
        // A multiplier of 3 makes two copies, both 0.3 away: the first straight to the right, the
        // second turned 30 degrees from it.
        if (beside) {
            EXPECT_THAT(first, IsAt(RIGHT * 0.3f));
            EXPECT_NEAR(glm::length(second), 0.3f, 1e-4f);
            EXPECT_NEAR(glm::degrees(std::acos(glm::dot(glm::normalize(first), glm::normalize(second)))), 30, 0.01f);
        }
        Unload();
    }
}

TEST_F(SpinSceneTest, EachFigureInTheCupCountsOnceAndTheLastEndsTheDrop) {
    // Starting from 4 shows that the cup adds to the amount instead of setting it: 4 + 2 figures =
    // 6.
    Connected().getAmount = 4;
    SpinGameMain& main = Load();
    Gate& gate = *main.Gates()->Gates().front();
    gate.muiltiplier = 2;
    gate.onTriggerEnter(gate, *First(main).Object().Get<Collider>());
    // A copy of the list, because the cup takes figures out of the manager's own list while the
    // loop below runs.
    const std::vector<SpinRagdoll*> figures = main.RagdollManager()->Ragdolls();
    ASSERT_EQ(figures.size(), 2u);

    Cup& cup = *main.spinStage->cup;
    for (const SpinRagdoll* figure : figures) {
        // Every limb of a figure touches the cup in the same step.
        for (const RigidBody* limb : figure->bodies) cup.onTriggerEnter(cup, *limb->Object().Get<Collider>());
    }
    EXPECT_EQ(Connected().getAmount, 6);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(main.RagdollManager()->Ragdolls().empty());
}

TEST_F(SpinSceneTest, AFigureThatStallsIsNudgedAndOneThatEscapesIsPutBackAtTheTop) {
    SpinGameMain& main = Load();
    SpinRagdoll& figure = First(main);
    const Vector3 top = figure.GetTransform().Position();
    Connected().onStartDailySpin();
    Step(20);

    bool nudged = false;
    // Two seconds at most. All speed is cleared before each step, so an upward speed above 1 can
    // only come from the nudge.
    for (int frame = 0; frame < 120 && !nudged; ++frame) {
        // Held still, as if caught somewhere.
        for (RigidBody* part : figure.bodies) part->SetVelocity({});
        Step();
        nudged = figure.rb->Velocity().y > 1;
    }
    EXPECT_TRUE(nudged);

    // An x of 9 is far outside the course. One step must bring the same figure back to the middle
    // at its first height, without adding another.
    figure.GetTransform().SetPosition({9, -3, 0});
    Step();
    EXPECT_NEAR(figure.GetTransform().Position().y, top.y, 0.1f);
    EXPECT_LT(std::abs(figure.GetTransform().Position().x), 0.1f);
    EXPECT_EQ(main.RagdollManager()->Ragdolls().size(), 1u);
}

TEST_F(SpinSceneTest, ASmallScreenMovesTheCameraBack) {
    // Below a height of 1920 the shift is (0, -0.5, -9) times 1920 / height. For 1080 the factor
    // is 16/9, which gives about -0.89 and -16; for 960 it is 2, which gives -1 and -18. From 1920
    // up the camera stays as authored.
    const struct {
        float height;
        Vector3 moved;
    } cases[] = {{1080, {0, -0.5f * 16 / 9, -16}}, {960, {0, -1, -18}}, {1920, {}}, {2400, {}}};
    engine.SetScreenSize({1350, 2400});
    const Vector3 authored = Load().mainCamera->GetTransform().Position();
    Unload();
    for (const auto& [height, moved] : cases) {
        // Set before the load, with the width kept at 9:16 so that only the height differs between
        // cases.
        engine.SetScreenSize({height * 9 / 16, height});
        const SpinGameMain& main = Load();
        EXPECT_THAT(main.mainCamera->GetTransform().Position() - authored, IsAt(moved)) << height;
        Unload();
    }
}

TEST_F(SpinSceneTest, ADropEndsWithEveryFigureThatTheGatesMadeInTheCup) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        // Seeded before the load, so that what the scene draws while loading is repeatable too.
        engine.random = Random(seed);
        Connected().getAmount = 0;
        finishes = 0;
        const SpinGameMain& main = Load();
        EXPECT_LE(DropAndWait(), TIME_LIMIT) << seed;
        // Equal counts mean that no figure was lost on the way or counted twice.
        EXPECT_EQ(Connected().getAmount, Made(main)) << seed;
        EXPECT_EQ(finishes, 1) << seed;
        Unload();
    }
}

/// Too slow for the sanitizers.
using LongSpinSceneTest = SpinSceneTest;

TEST_F(LongSpinSceneTest, DropsOfTwoHundredSeedsAllEndInTimeWithTheirCount) {
    double longest = 0;
    // 37 and 240 share no factor, so the 200 seeds wait 200 different numbers of frames before the
    // drop: seed 1 waits 37, seed 7 waits 259 - 240 = 19.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine.random = Random(seed);
        Connected().getAmount = 0;
        finishes = 0;
        const SpinGameMain& main = Load();
        // From anywhere along the sway.
        Step(static_cast<int>(seed * 37 % 240));
        const double seconds = DropAndWait();
        longest = std::max(longest, seconds);
        EXPECT_LE(seconds, TIME_LIMIT) << seed;
        EXPECT_EQ(Connected().getAmount, Made(main)) << seed;
        Unload();
    }
    // Kept in the test's report, where it shows how near the slowest drop came to the limit.
    RecordProperty("longestSeconds", std::to_string(longest));
}

}  // namespace
}  // namespace stickworks
