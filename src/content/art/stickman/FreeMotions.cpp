/*
 * Turns a phase into a full Pose for the motions that take no tiredness. They keep no state, so
 * the same phase gives the same pose, and HumanGraph.cpp turns them into clips. Where a clip
 * loops, the sines run through whole turns in one phase, so its end meets its start. Short events
 * within a loop are shaped by ramps and bumps, and Kick fills in the legs of a man whose feet have
 * nothing to stand on.
 */
#include "content/art/stickman/Motions.h"
#include "content/art/stickman/WorkPoses.h"

namespace stickworks::Motions {
namespace {

constexpr Face JOY{.eyes = -1, .mouth = 0.9f, .smile = 1};
constexpr Face FRIGHT{.eyes = 1.25f, .mouth = 0.9f, .smile = -0.3f};
/// Of arms that are raised.
constexpr Vector3 ELBOWS_OUT{1, -0.5f, -0.4f};

/// Eyes that are open but for a moment at each of these phases.
float Blinking(float phase, std::initializer_list<float> blinks, float width) {
    // With a width of 0.012 the eyes begin to close 0.012 before a blink, are shut from 0.004
    // before it to 0.004 after, and are open again at 0.012. The distance does not wrap round the
    // loop, so keep a blink at least a width from either end, and two blinks at least two widths
    // apart, or their dips add up below 0.
    float eyes = 1;
    for (const float at : blinks) eyes -= Ramp(std::abs(phase - at), width, width / 3);
    return eyes;
}

/// 1 between two phases, with time to get there and back.
float During(float phase, float from, float to, float ease) {
    // The ease lies outside the two phases: 0.14 to 0.22 with an ease of 0.035 begins at 0.105 and
    // is over at 0.255.
    return Ramp(phase, from - ease, from) * Ramp(phase, to + ease, to);
}

/// Legs that pedal the air, so many times in a phase.
void Kick(Pose& pose, float turns, float reach) {
    // Sine and cosine draw an ellipse for each foot, and the side's sign sets the feet half a turn
    // apart. With a reach of 0.12 the soles move between heights of 0.02 and 0.116. This replaces
    // the soles and toes of the pose, so call it after the pose is built.
    pose.soles = BothSides([=](float side) {
        return Vector3(0.1f * side, 0.02f + reach * 0.4f * (1 + side * Cosine(turns)), -reach * side * Sine(turns));
    });
    pose.toes = {45, 45};
}

}  // namespace

Pose Idle(float phase) {
    const float breath = Sine(4 * phase);
    const float sway = Sine(2 * phase);
    // He looks to one side and then to the other. The first glance is over at 0.255 and the second
    // starts at 0.26, so they never cancel each other, and one of the blinks below falls in that
    // gap.
    const float glance = During(phase, 0.14f, 0.22f, 0.035f) - During(phase, 0.3f, 0.37f, 0.04f);
    const float wave = During(phase, 0.72f, 0.8f, 0.035f);

    Pose pose{.hips = {0.018f * sway, 0.378f + 0.004f * breath, 0},
              .hipsTurn = {0, 0, 3 * sway},
              .chestTurn = {-3 - 2 * breath, 12 * glance, -2 * sway + 6 * wave},
              .headTurn = {-19 - 2 * breath - 6 * wave, 38 * glance, -4 * sway + 9 * wave},
              .stretch = 1 + 0.015f * breath};
    pose.hands = BothSides([=](float side) {
        return Vector3(side * (0.235f + 0.012f * breath) + 0.015f * sway, 0.4f + 0.014f * breath,
                       0.04f - 0.03f * side * glance);
    });
    // By way of the side, not through his chest.
    const Vector3 waving(0.3f + 0.04f * Sine(22 * phase), 0.85f, -0.03f);
    // At a wave of 0 the curve is at its first point, the resting hand, so outside the greeting
    // this line changes nothing.
    pose.hands.right = QuadraticBezier(pose.hands.right, {0.44f, 0.55f, 0.06f}, waving, wave);
    pose.elbows = {0.6f, -0.5f, -1};
    pose.face = {Blinking(phase, {0.05f, 0.26f, 0.55f, 0.92f}, 0.012f), 0.6f * wave, 0.7f + 0.3f * wave};
    return pose;
}

Pose Fall(float phase) {
    Pose pose{.chestTurn = {-6, 0, 4 * Sine(phase)},
              .headTurn = {-18, 0, 0},
              .stretch = 1.1f,
              .elbows = ELBOWS_OUT,
              .face = FRIGHT};
    pose.hands = BothSides([=](float side) {
        return Vector3(0.31f * side, 0.84f + 0.06f * side * Sine(phase), -0.07f + 0.06f * side * Cosine(phase));
    });
    // One turn of the legs in a phase keeps them in step with the circling arms.
    Kick(pose, phase, 0.12f);
    return pose;
}

Pose Land(float phase) {
    // The squash is centred so near the start that he is already sinking at phase 0. At its full
    // depth his hips drop from 0.38 to 0.19 and his stretch to 0.7, while his soles stay on the
    // ground.
    const float squash = Bump(phase, 0.1f, 0.42f);
    const float rebound = Bump(phase, 0.58f, 0.34f);
    return {
        .hips = {0, 0.38f - 0.19f * squash + 0.045f * rebound, -0.03f * squash},
        .chestTurn = {16 * squash - 6 * rebound, 0, 0},
        .headTurn = {-17 + 14 * squash, 0, 0},
        .stretch = 1 - 0.3f * squash + 0.12f * rebound,
        .hands = Mirrored({0.235f + 0.17f * squash + 0.06f * rebound, 0.4f - 0.13f * squash + 0.17f * rebound, 0.05f}),
        .soles = Mirrored({0.09f + 0.04f * squash, 0, 0}),
        .knees = {0.7f, 0.3f, 1},
        .face = {1 - Ramp(squash, 0.2f, 0.6f), 0.5f * rebound, 0.7f - squash}};
}

Pose Dangle(float phase) {
    // He is carried side on, by the scruff, and twists round toward the player.
    Pose pose{.hipsTurn = {8, 0, 0},
              .chestTurn = {12, 0, 0},
              .headTurn = {-24, -22 + 14 * Sine(phase), 0},
              .stretch = 1.06f,
              .swing = {4 * Cosine(phase), -55, 12 * Sine(phase)},
              .swingPivot = {0, 0.8f, -0.05f},
              .shift = UP * -0.3f,
              .face = {1.2f, 0.6f + 0.25f * Sine(3 * phase), -0.5f}};
    pose.hands = BothSides([=](float side) {
        return Vector3(0.33f * side, 0.62f + 0.14f * side * Sine(3 * phase), 0.06f + 0.08f * side * Cosine(3 * phase));
    });
    Kick(pose, 3 * phase, 0.19f);
    return pose;
}

Pose JumpForJoy(float phase) {
    // A parabola that peaks at 0.58 and meets the ground at 0.22 and 0.94. Without the clamp it
    // would be negative outside these phases and sink him into the floor.
    const float flight = std::max(1 - std::pow((phase - 0.58f) / 0.36f, 2.f), 0.f);
    // The crouch around 0.06 begins before phase 0. The same bump one phase later supplies that
    // beginning at the end of the loop, so that landing runs on into the next jump.
    const float crouch = Bump(phase, 0.06f, 0.2f) + Bump(phase, 1.06f, 0.2f);
    return {.hips = {0, 0.38f - 0.11f * crouch, 0},
            .chestTurn = {14 * crouch - 10 * flight, 0, 0},
            .headTurn = {-12 - 16 * flight, 0, 0},
            .stretch = 1 - 0.1f * crouch + 0.08f * flight,
            .hands = Mirrored({0.29f + 0.03f * flight, 0.72f - 0.2f * crouch + 0.17f * flight, 0.04f - 0.14f * flight}),
            .soles = Mirrored({0.09f + 0.09f * flight, 0.09f * flight, -0.1f * flight}),
            .toes = {50 * flight, 50 * flight},
            .elbows = ELBOWS_OUT,
            .shift = UP * (0.3f * flight),
            .face = JOY};
}

Pose Dance(float phase) {
    const float sway = Sine(phase);
    // The hips bob twice in a phase: lowest, at 0.335, as he passes the middle, and highest, at
    // 0.385, at the end of each sway.
    Pose pose{.hips = {0.04f * sway, 0.36f - 0.025f * Cosine(2 * phase), 0},
              .hipsTurn = {0, 0, 7 * sway},
              .chestTurn = {-4, 14 * sway, 11 * sway},
              .headTurn = {-22, 8 * sway, 13 * sway},
              .elbows = ELBOWS_OUT,
              .face = JOY};
    pose.hands =
        BothSides([=](float side) { return Vector3(0.29f * side, 0.71f + 0.17f * side * sway, -0.09f * side * sway); });
    pose.soles = BothSides([=](float side) {
        // Only the foot on the side he sways away from leaves the ground. The clamp keeps the
        // other at height 0.
        const float lift = std::max(-side * sway, 0.f);
        return Vector3(side * (0.1f + 0.06f * lift), 0.13f * lift, 0.06f * lift);
    });
    return pose;
}

Pose Fly(float phase) {
    // The swing tips the whole posed body forward by 65 degrees, and the head bends back by 62 to
    // look ahead.
    Pose pose{.chestTurn = {-14, 0, 0},
              .headTurn = {-62, 0, 0},
              .stretch = 1.08f,
              .hands = Mirrored({0.33f, 0.82f + 0.03f * Sine(2 * phase), 0.04f}),
              .elbows = ELBOWS_OUT,
              .swing = {65, 0, 6 * Sine(phase)},
              .swingPivot = UP * 0.5f,
              .face = {1.1f, 1, 1}};
    Kick(pose, 3 * phase, 0.07f);
    return pose;
}

Pose Somersault(float phase) {
    // With its ease the tuck lasts from 0.13 to 0.84, inside the turn from 0.1 to 0.88, so he is
    // stretched out again before he is upright. The turn ends at 360 degrees, which looks the same
    // as 0.
    const float tuck = During(phase, 0.35f, 0.62f, 0.22f);
    return {.hipsTurn = {-10 * tuck, 0, 0},
            .chestTurn = {28 * tuck, 0, 0},
            .headTurn = {-16 + 50 * tuck, 0, 0},
            .stretch = 1.08f - 0.1f * tuck,
            .hands = Mirrored(QuadraticBezier({0.3f, 0.84f, -0.04f}, {0.3f, 0.62f, 0.3f}, {0.16f, 0.42f, 0.21f}, tuck)),
            .soles = Mirrored({0.08f, 0.2f * tuck, 0.12f * tuck}),
            .toes = {35, 35},
            .elbows = ELBOWS_OUT,
            .swing = {360 * Ramp(phase, 0.1f, 0.88f), 0, 0},
            .swingPivot = {0, 0.58f, 0.08f},
            .face = JOY};
}

Pose Sprint(float phase) {
    Pose pose = Run(phase, 0);
    pose.swing.x = 10;
    pose.face = {1, 0.8f, 1};
    return pose;
}

Pose Sit(float phase) {
    // Half way through a stroke the rower leans neither forward nor back, and his hands are at the
    // bottom of their circle. Seat, hands and legs stay frozen there.
    Pose pose = Row(0.5f);
    const Pose idle = Idle(phase);
    // Keeps the breathing and glancing of the idle chest but drops its sideways sway, which
    // belongs to hips that move.
    pose.chestTurn = idle.chestTurn * Vector3(1, 1, 0) + RIGHT * 6.f;
    pose.headTurn = idle.headTurn;
    // Only the eyes are copied, so the smile of the idle wave does not show up on a man whose hand
    // stays down.
    pose.face = {idle.face.eyes};
    return pose;
}

Pose Row(float phase) {
    // The hands circle round the grip of the oars: on top at phase 0, fully back at 0.25, at the
    // bottom at 0.5 and fully forward at 0.75. The trunk leans with them, the chest from -20 to 24
    // degrees.
    const auto& [center, radius] = WorkPoses::OAR_GRIP;
    // Back along the top of the circle, with the blades in the water.
    const float forward = -Sine(phase);
    return {.hips = {0, 0.075f, 0},
            .hipsTurn = {12 * forward, 0, 0},
            .chestTurn = {2 + 22 * forward, 0, 0},
            .headTurn = {-16 + 10 * forward, 0, 0},
            .hands = Mirrored(center + Vector3(0, Cosine(phase), forward) * radius),
            .soles = Mirrored(WorkPoses::ROWER_SOLE),
            .toes = {-20, -20},
            .elbows = {1, -0.6f, -0.5f},
            .knees = {0.3f, 1, 0.5f},
            .face = {1, 0.3f - 0.3f * forward, 0.6f}};
}

// The hand is both the pivot of the swing and the point that the shift carries to the balloon's
// grip, so it stays on the grip however he sways. Move the hand in one of these places alone and
// it would slide off.
Pose Hang(float phase) {
    // Posed upright with his arm out, then tilted until he hangs under the hand.
    const Vector3 hand(0.3f, 0.855f, 0);
    const float wave = During(phase, 0.2f, 0.6f, 0.12f);
    Pose pose{
        .headTurn = {-20, 0, 8},
        .hands = {Lerp(Vector3(-0.3f, 0.48f, 0.06f), Vector3(-0.33f, 0.76f + 0.06f * Sine(8 * phase), -0.02f), wave),
                  hand},
        .elbows = ELBOWS_OUT,
        .swing = {5 * Cosine(phase), 0, 20 + 6 * Sine(phase)},
        .swingPivot = hand,
        .shift = WorkPoses::BALLOON_GRIP - hand,
        .face = {Blinking(phase, {0.85f}, 0.03f), 0.7f * wave, 1}};
    Kick(pose, 2 * phase, 0.1f);
    return pose;
}

Pose Float(float phase) {
    // The head nods 0.15 of a phase after the chest, as if dragged along. His eyes stay shut.
    Pose pose{.chestTurn = {6 + 5 * Sine(phase), 0, 0},
              .headTurn = {-10 + 6 * Sine(phase - 0.15f), 0, 6 * Cosine(phase)},
              .hands = Mirrored({0.32f, 0.55f + 0.07f * Cosine(phase), 0.08f + 0.04f * Sine(phase)}),
              .swing = {0, 14 * Cosine(phase), 5 * Sine(phase)},
              .swingPivot = UP * 0.6f,
              .shift = UP * (0.05f * Sine(phase)),
              .face = {0, 0.2f + 0.15f * Sine(phase), 0.3f}};
    Kick(pose, phase, 0.11f);
    return pose;
}

// The hand rises until 0.5, stays up until 0.54 and is down 0.02 after HAMMER_BLOW_PHASE.
// HumanGraph.cpp marks the clip at that same phase, so a change to the constant moves blow and
// mark together. He ends as he began, with the hammer down, which lets the clip loop.
Pose Hammer(float phase) {
    // Slowly up, down in a flash, and a moment to feel the blow.
    const float raised = Ramp(phase, 0, 0.5f) * Ramp(phase, HAMMER_BLOW_PHASE + 0.02f, 0.54f);
    // Follows the blow: hips and stretch give way and the eyes squeeze shut at its peak.
    const float jolt = Bump(phase, HAMMER_BLOW_PHASE + 0.05f, 0.14f);
    return {.hips = {0, 0.345f + 0.025f * raised - 0.02f * jolt, 0},
            .hipsTurn = {8 - 10 * raised, 0, 0},
            .chestTurn = {30 - 46 * raised, -16 + 36 * raised, 0},
            .headTurn = {-10 - 14 * raised, 0, 8 * raised},
            .stretch = 1 - 0.06f * jolt,
            .hands = {{-0.24f, 0.44f + 0.08f * raised, 0.14f * raised},
                      QuadraticBezier({0.12f, 0.41f, 0.33f}, {0.3f, 0.8f, 0.36f}, {0.3f, 0.83f, -0.12f}, raised)},
            .soles = {{-0.1f, 0, 0.08f}, {0.11f, 0, -0.08f}},
            .elbows = {0.5f, -1, -0.2f},
            .face = {1 - jolt, 0.6f * jolt, 0.4f}};
}

}  // namespace stickworks::Motions
