/*
 * Poses a small tree of body, arm and hand with animation clips and reads the result from the
 * transforms. Clips are first sampled alone, then played by an Animator from a graph of states,
 * with cross-fades, transitions, parameters and events. Time is counted in frames of a sixtieth of
 * a second, so Step(30) is half a second. The later tests cover disabling, skipped poses out of
 * view, driven widgets and names that do not exist.
 */
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LookChannels.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "support/EngineTest.h"

namespace stickworks {
namespace {

struct MarkCounter : Attachment, IAnimationListener {
    void OnAnimationEvent() override { ++count; }
    int count = 0;
};

// A loop with a single key holds the arm still at that angle, which makes the state's pose easy to
// tell from the hand's position.
AnimationClip ArmAt(float degrees) {
    return AnimationClip::Loop(1).Turn("arm", {{0, {0, 0, degrees}}});
}

// Moves the arm 6 along z in one second at an even pace, so Slid() reads as the clip's time: 3
// means half a second. Pass a loop to have it start over.
AnimationClip Slide(AnimationClip clip = AnimationClip::Once(1)) {
    return clip.Move("arm", {{0, 0}, {1, {0, 0, 6}}}, Ease::Linear);
}

class AnimatorTest : public EngineTest {
protected:
    // The hand sits one unit to the side of the arm, so that turning the arm moves it.
    AnimatorTest() { hand.SetLocalPosition(RIGHT); }

    float Slid() const { return arm.LocalPosition().z; }

    SceneObject& body = scene.CreateObject("body");
    Transform& arm = body.AddChild("arm").transform;
    Transform& hand = arm.Object().AddChild("hand").transform;
};

TEST_F(AnimatorTest, TracksEaseBetweenTheirKeys) {
    // Two keys share time 3 to make a jump: the value rises to 10 before it and is 4 from then on.
    // Before the first key and after the last, the end values hold. Smooth at 4.5 is three
    // quarters of the way from 4 to 0, eased to 0.84375, which leaves 4 * 0.15625 = 0.625.
    const Keyframes keys{{1, 0}, {1.2f, 8}, {3, 10}, {3, 4}, {5, 0}};
    const struct {
        Ease ease;
        float time, value;
    } cases[] = {{Ease::Linear, 0, 0},  {Ease::Linear, 1.1f, 4}, {Ease::Linear, 3, 4},        {Ease::Linear, 9, 0},
                 {Ease::Hold, 2.9f, 8}, {Ease::Smooth, 1.2f, 8}, {Ease::Smooth, 4.5f, 0.625f}};
    for (const auto& [ease, time, value] : cases) {
        EXPECT_NEAR(Track("", Channel::LocalScale(), keys, ease).Evaluate(time).x, value, 1e-3f) << time;
    }
    const Track smooth("", Channel::LocalScale(), keys, Ease::Smooth);
    // The steep rise to 8 followed by a gentle one to 10 must not carry the curve above its
    // highest key.
    for (float time = 1; time < 3; time += 0.05f) EXPECT_LE(smooth.Evaluate(time).x, 10);
}

TEST_F(AnimatorTest, AClipPosesATreeAndTurnsThroughMoreThanHalfACircle) {
    AnimationClip::Once(1)
        .Turn("arm", {{0, 0}, {1, {0, 0, 360}}}, Ease::Linear)
        .Show("arm/hand", {{0, 1}, {0.5f, 0}})
        .Sample(body.transform, 0.75f);
    // At 0.75 the arm has turned 270 degrees, which takes the hand from the right to straight
    // below. Going the short way from 0 to 360 would not have turned it at all. The hand has been
    // hidden since 0.5.
    EXPECT_THAT(hand.Position(), IsAt(-UP));
    EXPECT_FALSE(hand.Object().IsActive());
}

TEST_F(AnimatorTest, ABonesKeysMoveAllThatHangsFromIt) {
    Transform& finger = hand.Object().AddChild("finger").transform;
    finger.SetLocalPosition(RIGHT);
    Transform& elbow = arm.Object().AddChild("elbow").transform;
    elbow.SetLocalPosition(UP);
    // Worked out before the pose is written, as the last drawing leaves them.
    EXPECT_THAT(finger.Position(), IsAt(2.f * RIGHT));
    // Reading these positions now matters: what was worked out here must be dropped once the arm
    // is posed.
    EXPECT_THAT(elbow.Position(), IsAt(UP));

    body.Add<Animator>(MakeGraph({{"Pose", AnimationClip::Loop(1)
                                               .Move("arm", {{0, {0, 0, 6}}})
                                               .Turn("arm", {{0, {0, 0, 90}}})
                                               .Scale("arm", {{0, 2}})}}));
    Step();
    EXPECT_EQ(arm.LocalPosition(), Vector3(0, 0, 6));
    EXPECT_EQ(arm.LocalScale(), Vector3(2));
    // The finger is 2 from the arm, doubled by the scale to 4 and turned 90 degrees from the right
    // to up. The elbow goes from 1 up to 2 left.
    EXPECT_THAT(finger.Position(), IsAt({0, 4, 6}));
    EXPECT_THAT(elbow.Position(), IsAt({-2, 0, 6}));
}

TEST_F(AnimatorTest, ACrossFadeMovesTheHandWithoutAJumpEvenWhenInterrupted) {
    Animator& animator = body.Add<Animator>(MakeGraph({{"Out", ArmAt(0)}, {"Up", ArmAt(90)}, {"Down", ArmAt(270)}}));
    Step();
    animator.CrossFade("Up", 0.5f);
    // The state changes at once, although the fade has yet to run.
    EXPECT_TRUE(animator.IsInState("Up"));
    Step(15);
    // 15 frames are half of the fade, so the arm stands at 45 degrees.
    EXPECT_THAT(hand.Position(), IsAt(glm::normalize(RIGHT + UP)));

    // The clips last a second, so half of one is 30 frames. The fade starts from the 45 degrees
    // reached so far and turns 135 to point down: about 4.5 degrees or 0.08 units a frame, more in
    // the middle if eased, but under 0.15.
    animator.CrossFadeNormalized("Down", 0.5f);
    for (int frame = 0; frame < 31; ++frame) {
        const Vector3 before = hand.Position();
        Step();
        EXPECT_THAT(hand.Position(), IsAt(before, 0.15f));
    }
    EXPECT_THAT(hand.Position(), IsAt(-UP));
}

TEST_F(AnimatorTest, WhatTheNextStateLacksGoesBackAndIsLeftAlone) {
    Animator& animator = body.Add<Animator>(MakeGraph({{"Idle"}, {"Slide", Slide()}}));
    Step();
    // Set after the animator has begun, so 2 and not the initial 0 is what the arm must go back
    // to.
    arm.SetLocalPosition(FORWARD * 2.f);
    animator.Play("Slide");
    Step(70);
    EXPECT_EQ(Slid(), 6);

    animator.CrossFade("Idle", 0.5f);
    Step(15);
    // Halfway from 6 back to 2.
    EXPECT_NEAR(Slid(), 4, 1e-3f);
    Step(20);
    EXPECT_EQ(Slid(), 2);
    // Once the fade is over, Idle has no track for the arm, so a value written by other code has
    // to stay.
    arm.SetLocalPosition(FORWARD);
    Step();
    EXPECT_EQ(Slid(), 1);
}

TEST_F(AnimatorTest, TransitionsFollowTriggersEndsFlagsAndThresholds) {
    // The four states form a ring, and each link waits for another kind of condition: a trigger,
    // the end of a clip, a flag and a threshold.
    Animator& animator = body.Add<Animator>(
        MakeGraph({{"A"}, {"B", AnimationClip::Once(0.1f)}, {"C"}, {"D"}}, {{"A", "B", When::Triggered("go")},
                                                                            {"B", "C", When::Ended()},
                                                                            {"C", "D", When::Is("on", true)},
                                                                            {"D", "A", When::Above("heat", 2)}}));
    const auto reaches = [&](NameId state, int frames = 2) {
        Step(frames);
        return animator.IsInState(state);
    };
    EXPECT_TRUE(reaches("A"));
    animator.SetTrigger("go");
    EXPECT_TRUE(reaches("B"));
    EXPECT_TRUE(reaches("C", 10));
    animator.SetBool("on", true);
    EXPECT_TRUE(reaches("D"));
    animator.SetFloat("heat", 3);
    // Two frames are enough to go on to B, so staying in A proves that the first "go" was
    // consumed.
    EXPECT_TRUE(reaches("A")) << "the trigger was used up";

    animator.Play("B");
    animator.SetTrigger("go");
    animator.Play("A");
    EXPECT_TRUE(reaches("A")) << "playing another state drops a trigger";
}

TEST_F(AnimatorTest, ParametersSetThePaceScrubAndBlend) {
    const AnimationClip far = AnimationClip::Loop(1).Move("arm", {{0, {0, 0, 10}}});
    Animator& animator = body.Add<Animator>(
        MakeGraph({{.name = "Paced", .clip = Slide(), .speed = "x"},
                   {.name = "Scrubbed", .clip = Slide(), .scrub = "x"},
                   {.name = "Blended", .clip = Slide(), .speed = 0.f, .blends = {{far, "x"}}},
                   {.name = "OwnPace", .speed = 0.f, .blends = {{Slide(AnimationClip::Loop(1)), 1.f, true}}}},
                  {}, {{"x"}}));
    animator.SetFloat("x", 0.5f);
    // All three run half a second with x at 0.5. Paced plays at half speed and reaches 6 * 0.25 =
    // 1.5. Scrubbed takes x as its place in the clip and gets 3. Blended stands at 0 and mixes in
    // half of 10, which gives 5.
    for (const auto& [state, slid] : {std::pair{"Paced", 1.5f}, {"Scrubbed", 3.f}, {"Blended", 5.f}}) {
        animator.Play(state);
        Step(30);
        EXPECT_NEAR(Slid(), slid, 1e-3f) << state;
    }
    animator.Play("OwnPace");
    Step();
    const float before = Slid();
    Step(30);
    // The state itself stands still, so the movement comes from the blended clip running on its
    // own time. Half a loop later it is 3 higher or, if it has started over in between, 3 lower,
    // hence the absolute value.
    EXPECT_NEAR(std::abs(Slid() - before), 3, 1e-3f);
}

TEST_F(AnimatorTest, MarksAreHeardOnceARound) {
    const MarkCounter& marks = body.Add<MarkCounter>();
    Animator& animator = body.Add<Animator>(MakeGraph(
        {{"Once", AnimationClip::Once(0.5f).Mark(0).Mark(0.5f)}, {"Loop", AnimationClip::Loop(0.5f).Mark(0.25f)}}));
    Step(100);
    // Marks at the very start and end are both heard, and a clip that has ended does not repeat
    // them.
    EXPECT_EQ(marks.count, 2);
    animator.Play("Loop");
    Step(90);
    // 90 frames are three rounds of half a second, which adds three to the two from before.
    EXPECT_EQ(marks.count, 5);
}

TEST_F(AnimatorTest, ItFreezesWhenDisabledAndStartsOverWithItsObject) {
    Animator& animator = body.Add<Animator>(MakeGraph({{"Idle"}, {"Slide", Slide()}}));
    animator.Play("Slide");
    Step(10);
    animator.SetEnabled(false);
    Step(10);
    animator.SetEnabled(true);
    // Playing the state that is already playing carries on: 10 frames before the pause and 10
    // after it make 20, or a slide of 2. A restart would give 1.
    animator.Play("Slide");
    Step(10);
    EXPECT_NEAR(Slid(), 2, 1e-3f);

    body.SetActive(false);
    // Played while the object is inactive, the state is kept for its return and begins at its
    // start.
    animator.Play("Slide");
    body.SetActive(true);
    Step(10);
    EXPECT_NEAR(Slid(), 1, 1e-3f);

    body.SetActive(false);
    body.SetActive(true);
    Step();
    // With nothing played in between, coming back means the first state of the graph, and the arm
    // is given back its place.
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(Slid(), 0);
}

TEST_F(AnimatorTest, APoseOnlyForShowWaitsOutOfViewAndIsTheSameWhenSeen) {
    Camera& camera = scene.CreateObject("camera").Add<Camera>();
    camera.fieldOfView = 12;
    camera.GetTransform().SetPose({0, 56, 57}, Euler(45, 180, 0));
    const Vector3 outOfView{500, 0, 0};

    // The same tree twice, one posed every frame, both away from the camera.
    const auto graph = MakeGraph({{"Idle"}, {"Slide", Slide(AnimationClip::Loop(1).Mark(0.5f))}});
    SceneObject& twin = scene.CreateObject("twin");
    Transform& twinArm = twin.AddChild("arm").transform;
    Animator& always = twin.Add<Animator>(graph);
    Animator& waiting = body.Add<Animator>(graph);
    // The one difference that matters between the two animators. The twin is the measure of what
    // the pose should be.
    waiting.poseOnlyInView = true;
    for (SceneObject* tree : {&body, &twin}) {
        tree->transform.SetPosition(outOfView);
        tree->Add<MarkCounter>();
    }
    // Gives the body something to be seen by.
    hand.Object().Add<Renderer>();

    always.Play("Slide");
    waiting.Play("Slide");
    Step(30);
    EXPECT_NEAR(twinArm.LocalPosition().z, 3, 1e-3f);
    EXPECT_EQ(Slid(), 0);

    // Its events come as ever, and it fades from where the pose would have been.
    Step(60);
    EXPECT_EQ(body.Get<MarkCounter>()->count, twin.Get<MarkCounter>()->count);
    // The mark at 0.5 comes round at 0.5 and 1.5 seconds, so 90 frames hold two.
    EXPECT_EQ(body.Get<MarkCounter>()->count, 2);
    always.CrossFade("Idle", 0.5f);
    waiting.CrossFade("Idle", 0.5f);
    Step(10);
    body.transform.SetPosition({});
    Step();
    // So small on the screen, it is posed every other frame, each time as the twin is.
    const auto posedAsTwin = [&] { return std::abs(Slid() - twinArm.LocalPosition().z) < 1e-5f; };
    // The twin moves in every frame of the fade, so a body left unposed differs from it. Which of
    // two frames is posed is not fixed, so the first look decides what the following ones are held
    // to.
    const bool first = posedAsTwin();
    for (int frame = 1; frame <= 4; ++frame) {
        Step();
        EXPECT_EQ(posedAsTwin(), first == (frame % 2 == 0)) << frame;
    }
    // 15 of the fade's 30 frames have passed, so the arm must still be on its way.
    EXPECT_GT(Slid(), 0);
    // Near the camera, every frame.
    const Transform& eye = camera.GetTransform();
    body.transform.SetPosition(eye.Position() + eye.Forward() * 3.f);
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        EXPECT_TRUE(posedAsTwin()) << frame;
    }

    // Out of view again, it still lets go of what the next state lacks.
    body.transform.SetPosition(outOfView);
    Step(30);
    EXPECT_EQ(Slid(), 0);
    arm.SetLocalPosition(FORWARD);
    Step();
    EXPECT_EQ(Slid(), 1);
}

TEST_F(AnimatorTest, WidgetsAreDrivenAndGivenBack) {
    const Image& image = body.Add<Image>();
    const CanvasGroup& group = body.Add<CanvasGroup>();
    const AnimationClip flash = AnimationClip::Once(1)
                                    .Drive("", GraphicColor(), {{0, Rgb(0x00FF00)}})
                                    .Drive("", GroupAlpha(), {{0, 0.5f}})
                                    .Drive("", AnchoredPosition(), {{0, {20, 40}}});
    Animator& animator = body.Add<Animator>(MakeGraph({{"Flash", flash}, {"Idle"}}));
    // Packs red, opacity and height into one vector so that all three are compared at once.
    const auto stepAndLook = [&] {
        Step();
        return Vector3(image.color.r, group.alpha, image.GetWidget().AnchoredPosition().y);
    };
    EXPECT_EQ(stepAndLook(), Vector3(0, 0.5f, 40));
    animator.Play("Idle");
    // Idle drives none of them, so they return to what they were before Flash: white, opaque and
    // unmoved.
    EXPECT_EQ(stepAndLook(), Vector3(1, 1, 0));
}

TEST_F(AnimatorTest, UnknownNamesAreReported) {
    int errors = 0;
    // Kept in a variable, since the listening ends with the connection.
    const Connection listening = Log::OnWritten().Connect([&errors] { ++errors; });
    Animator& animator = body.Add<Animator>(MakeGraph({{"Idle", AnimationClip().Scale("leg", {{0, 2}})}}));
    animator.Play("Dance");
    animator.SetFloat("Joy", 1);
    Step(3);
    // One report each for the missing child, state and parameter, although three frames are
    // stepped. A transition to an unknown state is stricter and stops the graph from being made.
    EXPECT_EQ(errors, 3);
    EXPECT_THROW(MakeGraph({{"Idle"}}, {{"Idle", "Dance"}}), FatalError);
}

}  // namespace
}  // namespace stickworks
