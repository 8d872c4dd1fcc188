/*
 * Runs game systems under a MasterSystem, frame by frame and without the rest of the game. A frame
 * first steps the engine with its input and then updates the runner; where no input is needed the
 * runner is updated alone. The tests speak to the systems through the runner's events and record
 * what comes back in strings and lists, so that order and repetition are checked along with the
 * content.
 */
#include "framework/ecs/EntityComponent.h"
#include "game/components/EffectComponents.h"
#include "game/save/SaveData.h"
#include "game/state/GameStat.h"
#include "game/systems/AGameSystemAndManagers.h"
#include "game/systems/HapticsSystem.h"
#include "game/systems/InputSystem.h"
#include "game/systems/LifeTimeSystem.h"
#include "game/systems/MasterSystem.h"
#include "game/systems/PoolSystem.h"
#include "game/systems/TouchSystem.h"
#include "game/systems/TweenSystem.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

/// A run of the basic systems alone.
class RunnerTest : public EngineTest {
protected:
    void Frames(int count, float deltaTime, const InputFrame& input = {}) {
        for (int i = 0; i < count; ++i) {
            // The engine goes first so that the systems see the input and the time of this very
            // frame.
            Step(1, input, deltaTime);
            runner.OnUpdate(deltaTime);
        }
    }

    void Finger(TouchPhase phase, int frames = 1, Vector2 position = {500, 500}) {
        Frames(frames, 0.05f, {.touches = {{0, phase, position}}});
    }

    // Members are built in this order and destroyed in reverse. The runner takes the addresses of
    // the systems, so they have to stand before it, and the bus refers into the runner.
    GameStat gameStat;
    TouchSystem touch;
    PoolSystem pool;
    LifeTimeSystem lifeTime;
    TweenSystem tweens;
    MasterSystem runner{gameStat, {&touch, &pool, &lifeTime, &tweens}};
    GameEvent& bus = runner.gameEvent;
};

TEST_F(RunnerTest, ATweenStartsAtZeroAndEndsAtExactlyOne) {
    std::vector<float> fractions;
    bus.onTweenActivate(nullptr, TweenSystem::Tween(1, [&](float fraction) { fractions.push_back(fraction); }));
    Frames(6, 0.4f);
    // The first frame reports 0 and not 0.4, the last is held at 1, and the remaining two of the
    // six frames add nothing because the tween is gone by then.
    EXPECT_THAT(fractions, ElementsAre(0, FloatEq(0.4f), FloatEq(0.8f), 1));
}

TEST_F(RunnerTest, NewerRoutinesGoFirstAndOnesHandedOverMeanwhileWaitAFrame) {
    std::string order;
    bus.onTweenActivate(nullptr, TweenSystem::Delay(0, [&] { order += "old "; }));
    bus.onTweenActivate(nullptr, TweenSystem::Delay(0, [&] {
                            order += "new ";
                            // Added while the routines are being walked, and enough of them that a
                            // list may have to grow in the middle of it.
                            for (int i = 0; i < 20; ++i)
                                bus.onTweenActivate(nullptr, TweenSystem::Delay(0, [&] { order += '.'; }));
                        }));
    Frames(1, 0.1f);
    EXPECT_EQ(order, "new old ");
    Frames(1, 0.1f);
    EXPECT_EQ(order, "new old " + std::string(20, '.'));
}

TEST_F(RunnerTest, AnExpiredEntityIsHandedOutAgainWithAFreshLifetime) {
    // The pool is asked by the address of this template, so it has to outlive the spawning.
    const Template puff("Puff", [](SceneObject& root) { root.Add<EntityComponent>().Add<LifeTimeComponent>(); });
    const auto spawn = [&]() -> Entity& {
        Entity& entity = runner.gameFunction.onSpawnEntityFromPool(&puff);
        bus.onSpawnedEntity(entity);
        return entity;
    };
    Entity& lasting = spawn();
    // Switched off, the component no longer ends its entity, which makes this one the control for
    // the other.
    lasting.GetComponent<LifeTimeComponent>()->enabled = false;
    Entity& brief = spawn();

    Frames(3, 1);
    EXPECT_TRUE(lasting.sceneObject.IsActive());
    // The very same object comes back, not merely one like it.
    EXPECT_EQ(&spawn(), &brief);
    // Five seconds have passed since the first spawn, more than the three that ended it before, so
    // it lives on only if its time began anew.
    Frames(2, 1);
    EXPECT_TRUE(brief.sceneObject.IsActive());

    const std::size_t objects = scene.Objects().size();
    pool.RemoveAllEntity();
    Frames(1, 1);
    // Three spawns made only two objects, as one was reused, and both are gone after the next
    // frame.
    EXPECT_EQ(scene.Objects().size(), objects - 2);
}

TEST_F(RunnerTest, TellsDoubleTapsAndHeldTouchesFromSlowAndShakyOnes) {
    std::string heard;
    bus.onDoubleTouch.Add([&] { heard += "double "; });
    bus.onLongTouchBegin.Add([&] { heard += "long "; });
    const auto tapThenRest = [this](int restFrames) {
        Finger(TouchPhase::Began);
        Finger(TouchPhase::Ended);
        Frames(restFrames, 0.05f);
    };

    // The first two taps have 0.25 s of rest between them, too long for a pair; the second and
    // third have 0.15 s and count. The long rest at the end keeps the next touch apart.
    for (const int restFrames : {5, 3, 9}) tapThenRest(restFrames);
    EXPECT_EQ(heard, "double ");

    Finger(TouchPhase::Began);
    // Two seconds of holding report a single long touch.
    Finger(TouchPhase::Stationary, 40);
    Finger(TouchPhase::Ended);
    Finger(TouchPhase::Began);
    // Just as long, but the finger is moving, if only by 5 pixels, so no long touch begins.
    Finger(TouchPhase::Moved, 40, {505, 500});
    EXPECT_EQ(heard, "double long ");
}

/// On a screen 1920 pixels high, with the input locked so that no human is looked for.
class SwipeTest : public EngineTest {
protected:
    SwipeTest() {
        gameStat.playable = false;
        runner.gameEvent.onSwiped.Add(
            [this](SwipeDirection direction) { heard += direction == SwipeDirection::Right ? "right " : "left "; });
    }

    /// A finger that moves by these steps, a frame of 0.05 s each, lifts, and is gone for half a second.
    void Drag(std::initializer_list<Vector2> steps) {
        Vector2 position{500, 500};
        Frame({{0, TouchPhase::Began, position}});
        // The steps add up, and each frame carries the place reached so far.
        for (const Vector2& step : steps) Frame({{0, TouchPhase::Moved, position += step}});
        Frame({{0, TouchPhase::Ended, position}});
        for (int i = 0; i < 10; ++i) Frame({});
    }

    void Frame(std::vector<Touch> touches) {
        Step(1, {.touches = std::move(touches)}, 0.05f);
        runner.OnUpdate(0.05f);
    }

    GameStat gameStat;
    TouchSystem touch;
    InputSystem input;
    MasterSystem runner{gameStat, {&touch, &input}};
    std::string heard;
};

TEST_F(SwipeTest, AFastLevelStrokeIsASwipeAndNothingElseIs) {
    Drag({{260, 10}});
    // A stroke may be spread over frames: two steps of 130 count like one of 260.
    Drag({{-130, 0}, {-130, 5}});
    EXPECT_EQ(heard, "right left ");

    // The first stroke climbs too much for its length. The second goes 300 pixels, farther than
    // those above, but takes five frames. The third equals the first swipe, only in another state
    // of the game.
    Drag({{260, 45}});
    Drag({{60, 0}, {60, 0}, {60, 0}, {60, 0}, {60, 0}});
    gameStat.currentState = GameState::Map;
    Drag({{260, 10}});
    EXPECT_EQ(heard, "right left ");
}

class HapticsTest : public EngineTest {
protected:
    HapticsTest() {
        // The game state only points to the settings, so the tests change them through the
        // fixture's own object.
        gameStat.settingInfo = &settingInfo;
        platform.Device().onPulse.Add([this](std::int64_t milliseconds) { pulses.push_back(milliseconds); });
    }

    DesktopPlatform platform{dataFolder.path};
    SettingInfo settingInfo;
    GameStat gameStat;
    HapticsSystem haptics;
    MasterSystem runner{gameStat, {&haptics}};
    std::vector<std::int64_t> pulses;
};

TEST_F(HapticsTest, AVibrationTooSoonAfterTheLastIsDroppedAndOldSystemsFeelNone) {
    // Each request comes so long after the one before, on a system of this version, with vibration on or off.
    const struct {
        int framesAfter;
        std::optional<int> apiLevel;
        bool vibration;
        HapticsType type;
    } requests[] = {
        {30, 27, true, HapticsType::Light},
        {30, 26, true, HapticsType::Medium},
        {6, 25, true, HapticsType::Light},
        {30, 25, true, HapticsType::Light},
        {30, std::nullopt, true, HapticsType::Medium},
        {6, std::nullopt, true, HapticsType::Light},
        {30, std::nullopt, false, HapticsType::Light},
        {0, std::nullopt, true, HapticsType::Light},
    };
    for (const auto& [framesAfter, apiLevel, vibration, type] : requests) {
        settingInfo.isActiveVibration = vibration;
        // Time passes only through these updates, so the gaps are counted in frames and do not
        // depend on how fast the test runs.
        for (int i = 0; i < framesAfter; ++i) runner.OnUpdate(FRAME);
        platform.GetFaults().apiLevel = apiLevel;
        runner.gameEvent.onVribrate(type);
    }
    // Two of the eight requests reach the device, and their lengths in milliseconds are kept in
    // the order of arrival.
    EXPECT_THAT(pulses, ElementsAre(20, 60));
}

// Calls its action both at setup and at every update, so one string can record the two passes.
class Action : public ASystemSubManager, public IUpdateSystemSubManager {
public:
    explicit Action(std::function<void()> action) : action(std::move(action)) {}

    void SetupEvent() override { action(); }
    void OnUpdate(float) override { action(); }

private:
    std::function<void()> action;
};

class Hub : public AGameSystemAndManagers, public IUpdateSystem {
public:
    using AGameSystemAndManagers::AddSubManager;

    void OnUpdate(float deltaTime) override { SubSystemUpdate(deltaTime); }
};

TEST(MasterSystem, SubManagersStepBackwardsAndARemovalHoldsWithinTheFrame) {
    std::string order;
    GameStat gameStat;
    Hub first, second, third;
    for (const char name : {'a', 'b'}) first.AddSubManager<Action>([&order, name] { order += name; });
    second.AddSubManager<Action>([&] {
        // Setup has written only two letters when it comes by here, so the removal waits for the
        // update, where the length is already 5.
        if (order.size() > 3) second.masterSystem->RemoveOtherSystem({&first, &second});
    });
    third.AddSubManager<Action>([&] { order += 'c'; });

    MasterSystem runner(gameStat, {&first, &second, &third});
    runner.OnUpdate(0.1f);
    // Setup runs forwards and gives "abc", the update of the first hub runs backwards and adds
    // "ba". The second hub then removes the third, whose 'c' is missing although its turn was
    // still to come in that frame.
    EXPECT_EQ(order, "abcba");
}

}  // namespace
}  // namespace stickworks
