/*
 * Gives the pose for each kind of work, and for resting from it, as a function of phase and
 * tiredness. Grips, pedals and seats come from WorkPoses.h, and tiredness mostly changes the lean,
 * the bounce and the size of free movements around them. Shared helpers do the stepping of Run and
 * Push and the handle turning of TurnCrank and TurnConveyor. Most motions are sums of sines of
 * whole cycles, so they loop; Swing instead goes one way, from one end to the other.
 */
#include "content/art/stickman/Motions.h"
#include "content/art/stickman/WorkPoses.h"

namespace stickworks::Motions {
namespace {

using namespace WorkPoses;

constexpr Face KEEN{.eyes = 1, .mouth = 0.3f, .smile = 0.8f};
/// Of arms that hold something in front of him.
constexpr Vector3 ELBOWS_DOWN{0.8f, -1, -0.5f};
/// From the seat up to the hips of someone who sits.
constexpr Vector3 SEATED{0, 0.07f, 0};

Vector3 On(const Circle& circle, float phase) {
    return circle.center + Vector3(0, Cosine(phase), Sine(phase)) * circle.radius;
}

/// The left limb is half a cycle behind the right.
float PhaseOf(float side, float phase) {
    // May pass 1, as 0.75 becomes 1.25; that does no harm, because the result only goes into sines
    // and cosines.
    return side < 0 ? phase + 0.5f : phase;
}

/// Each foot goes back along the ground and forward through the air.
void Stride(Pose& pose, float phase, float middle, float reach, float lift) {
    // The height is cut off at 0, which keeps a foot on the ground from about 0.24 to 0.62 of its
    // own cycle, while the sine takes it from the front to the back. Dividing by 1.35 makes the
    // highest point exactly `lift`.
    pose.soles = BothSides([=](float side) {
        const float at = PhaseOf(side, phase);
        const float air = std::max(Cosine(at + 0.07f) + 0.35f, 0.f) / 1.35f;
        return Vector3(0.07f * side, lift * air, middle + reach * Sine(at));
    });
    // The toes point down as the foot leaves the ground, and up as it comes back to it.
    pose.toes = BothSides([=](float side) { return lift * (90 + 150 * Cosine(PhaseOf(side, phase) + 0.19f)); });
}

/// The hand on the handle's side turns it with the whole body behind it; the other rests on his hip.
Pose TurnHandle(const Circle& grip, float phase, float tired) {
    // 1 or -1, so it can be compared exactly with the side that BothSides passes in. A grip
    // centred on x = 0 would give 0 and leave both hands on the hips.
    const float side = glm::sign(grip.center.x);
    const float forward = Sine(phase);
    // The lean peaks at phase 0.25, when the grip is furthest forward: the chest tips by 23
    // degrees there and by 1 at 0.75. It also twists so that the working shoulder follows the
    // grip, and the foot on that side stands back.
    Pose pose{.hips = {0, 0.355f + 0.015f * Cosine(phase) - 0.04f * tired, 0.02f * forward - 0.04f * tired},
              .hipsTurn = {5 + 5 * forward + 10 * tired, 0, 0},
              .chestTurn = {12 + 11 * forward + 16 * tired, -side * (8 + 16 * forward), 0},
              .headTurn = {-12 + 6 * forward, 0, side * 8},
              .soles = BothSides([side](float foot) { return Vector3(0.1f * foot, 0, -0.07f * foot * side); }),
              .elbows = {1, -0.6f, -0.6f},
              .face = KEEN};
    // Set after the rest, since the free hand is placed from the finished hips.
    pose.hands = BothSides(
        [&](float hand) { return hand == side ? On(grip, phase) : pose.hips + Vector3(0.15f * hand, 0.06f, 0.04f); });
    return pose;
}

}  // namespace

Pose Pedal(float phase, float tired) {
    // Tiredness takes away up to 60% of the rocking and deepens the stoop, but hands and soles
    // ignore it, so they stay on the machine.
    const float rock = Sine(phase) * (1 - 0.6f * tired);
    Pose pose{.hips = SADDLE_TOP + SEATED,
              .hipsTurn = {14 + 12 * tired, 0, -3 * rock},
              .chestTurn = {24 + 2 * Cosine(2 * phase) + 24 * tired, 0, -6 * rock},
              .headTurn = {-10 + 3 * Cosine(2 * phase - 0.1f), 0, 4 * rock},
              .hands = Mirrored(HANDLEBAR_GRIP),
              .elbows = {1, -0.4f, -0.6f},
              .face = KEEN};
    // The circle is the right pedal's; the left foot runs on its mirror image, half a turn away.
    pose.soles = BothSides([=](float side) { return Mirrored(On(PEDAL, PhaseOf(side, phase))).On(side); });
    return pose;
}

Pose Run(float phase, float tired) {
    const float vigour = 1 - 0.6f * tired;
    // Twice per cycle, once for each step.
    const float bounce = -Cosine(2 * phase - 0.08f) * vigour;
    Pose pose{.hips = {0, 0.345f + 0.028f * bounce - 0.025f * tired, 0.02f},
              .hipsTurn = {14 + 6 * tired, -9 * Sine(phase), 0},
              .chestTurn = {20 + 16 * tired, 16 * Sine(phase) * vigour, 0},
              .headTurn = {-12 - 3 * bounce, 0, 0},
              .stretch = 1 + 0.03f * bounce,
              .elbows = {0.3f, -0.15f, -1},
              .face = KEEN};
    pose.hands = BothSides([=](float side) {
        // Opposite in sign to the foot on the same side, so arms and legs swing against each
        // other. The chest likewise twists against the hips.
        const float forward = -side * Sine(phase) * vigour;
        return Vector3(side * (0.18f - 0.03f * forward), 0.47f + (0.06f + 0.04f * forward) * forward - 0.12f * tired,
                       0.15f + 0.19f * forward + 0.05f * tired);
    });
    Stride(pose, phase, 0, RUN_STRIDE * vigour, 0.19f * vigour);
    return pose;
}

Pose RestFromRun(float phase) {
    return {.hips = {0, 0.335f + 0.008f * Sine(phase), -0.07f},
            .hipsTurn = {28, 0, 0},
            .chestTurn = {44 - 5 * Sine(phase), 0, 0},
            .hands = Mirrored({0.12f, 0.27f, 0.08f}),
            .soles = Mirrored({0.1f, 0, 0}),
            .elbows = {1, 0, -0.5f}};
}

Pose Pump(float phase, float tired) {
    // 0 at phase 0, with the bar at y = 0.66, and 1 at phase 0.5, with it at 0.38.
    const float down = 0.5f - 0.5f * Cosine(phase);
    return {.hips = {0, 0.38f - 0.095f * down - 0.03f * tired, -0.07f * down},
            .hipsTurn = {2 + 20 * down + 6 * tired, 0, 0},
            .chestTurn = {36 * down + (24 - 14 * down) * tired, 0, 0},
            .headTurn = {-20 + 18 * (0.5f - 0.5f * Cosine(phase - 0.08f)), 0, 0},
            .hands = Mirrored(Lerp(PUMP_GRIP_HIGH, PUMP_GRIP_LOW, down)),
            .soles = Mirrored({0.12f, 0, 0}),
            .elbows = {1, -0.3f, -0.5f},
            .knees = {0.5f, 0.3f, 1},
            .face = {1 - 0.5f * down, 0.6f * down, 0.6f}};
}

Pose Seesaw(float phase, float tired) {
    // As the feet kick forward he leans back. Fully tired, his legs hang still and only the head
    // keeps nodding.
    const float kick = Sine(phase) * (1 - tired);
    return {.hips = SEATED,
            .hipsTurn = {4 - 6 * kick + 12 * tired, 0, 0},
            .chestTurn = {8 - 12 * kick + 22 * tired, 0, 0},
            .headTurn = {-14 - 10 * Sine(phase - 0.1f), 0, 0},
            .hands = Mirrored(SEESAW_GRIP),
            .soles = Mirrored({SEESAW_BEAM_WIDTH / 2 + 0.08f, -0.17f + 0.06f * kick, 0.12f + 0.11f * kick}),
            .toes = {10 - 30 * kick, 10 - 30 * kick},
            .elbows = ELBOWS_DOWN,
            .knees = {0.7f, 1, 0.6f},
            .face = {1, 0.55f + 0.3f * kick, 1}};
}

Pose Push(float phase, float tired) {
    const float heave = Cosine(2 * phase);
    Pose pose{.hips = {0, 0.335f + 0.012f * heave - 0.025f * tired, 0.01f},
              .hipsTurn = {26 + 6 * tired, -6 * Sine(phase), 0},
              .chestTurn = {32 + 2 * heave + 10 * tired, 0, 4 * Sine(phase)},
              .headTurn = {-8 + 3 * heave, 0, -3 * Sine(phase)},
              .hands = Mirrored(PUSH_GRIP),
              .elbows = ELBOWS_DOWN,
              .face = {0.75f, 0.3f, 0}};
    Stride(pose, phase, -0.06f, 0.14f - 0.05f * tired, 0.1f - 0.05f * tired);
    return pose;
}

Pose RestFromPush(float phase) {
    // Holds the exhausted stride where the feet are furthest apart, the right one in front. Only
    // the chest then moves, and the solved arms keep his fists on the bar.
    Pose pose = Push(0.25f, 1);
    pose.chestTurn = {42 - 3 * Sine(phase), 0, 0};
    return pose;
}

Pose Swing(float phase, float tired) {
    // From -1 to 1 over the phase when fresh; fully tired it stays at 0, halfway.
    const float out = (2 * phase - 1) * (1 - tired);
    // In turns, not degrees. It carries the soles along an arc of radius 0.165, from z of about
    // 0.07 when tucked to 0.32 when stretched out.
    const float shin = 0.11f + 0.15f * out;
    return {.hips = SEATED,
            .hipsTurn = {-6 - 12 * out + 12 * tired, 0, 0},
            .chestTurn = {-4 - 20 * out + 20 * tired, 0, 0},
            .headTurn = {-16 - 12 * out, 0, 0},
            .hands = Mirrored(SWING_GRIP),
            .soles = Mirrored({0.075f, 0.02f - 0.165f * Cosine(shin - 0.06f), 0.165f + 0.165f * Sine(shin - 0.06f)}),
            .toes = {10 - 50 * out, 10 - 50 * out},
            .elbows = {0.4f, -1, -0.2f},
            .knees = {0.1f, 1, 0.6f},
            .face = {1, 0.55f + 0.4f * out, 1}};
}

Pose TurnCrank(float phase, float tired) {
    return TurnHandle(CRANK_GRIP, phase, tired);
}

Pose TurnConveyor(float phase, float tired) {
    return TurnHandle(CONVEYOR_GRIP, phase, tired);
}

Pose Fan(float phase, float tired) {
    // 1 at phase 0 and 0 at phase 0.5. Fully tired, the stroke rises only 0.15 of the way along
    // the left hand's curve, whose middle point bows it outward and forward.
    const float up = (0.5f + 0.5f * Cosine(phase)) * (1 - 0.85f * tired);
    return {.hips = {0, 0.34f + 0.035f * up - 0.02f * tired, -0.04f * tired},
            .hipsTurn = {8 - 8 * up + 10 * tired, 0, 0},
            .chestTurn = {18 - 26 * up + 14 * tired, 14 - 28 * up, 0},
            .headTurn = {-10 - 12 * up, 0, -7 * up},
            .hands = {QuadraticBezier({-0.16f, 0.45f, 0.3f}, {-0.25f, 0.66f, 0.34f}, {-0.28f, 0.8f, 0.08f}, up),
                      {0.25f, 0.42f + 0.06f * up - 0.08f * tired, -0.04f + 0.14f * up + 0.14f * tired}},
            .soles = {{-0.11f, 0, -0.06f}, {0.1f, 0, 0.07f}},
            .elbows = {0.5f, -1, -0.3f},
            .face = KEEN};
}

Pose Pant(float phase) {
    // The chest is left unturned, so the head's angle, keyed relative to it, adds to whatever lean
    // the body has. The head is furthest back as the mouth opens widest.
    return {.headTurn = {-38 - 9 * Sine(phase), 0, 0}, .face = {0.4f, 0.7f + 0.3f * Sine(phase), -0.7f}};
}

}  // namespace stickworks::Motions
