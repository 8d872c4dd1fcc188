/*
 * Builds a frame with one to three swings under its crossbar. A swing's origin is at the bar and
 * its seat is a child at the end of the ropes, so turning the swing carries the human along.
 */
#include "content/stage/generators/Rig.h"

namespace stickworks::Generators {
namespace {

constexpr float CROSSBAR_HEIGHT = 1.62f;
constexpr float ROPE_LENGTH = 1.2f;
constexpr float SWING_SPACING = 0.7f;

/// Hangs from its origin.
Shape SwingSeat() {
    const Shape rope = Rod({SWING_GRIP.x, 0, 0}, {SWING_GRIP.x, -ROPE_LENGTH, 0}, 0.03f, 5).Painted(SLATE) +
                       Drum(0.11f, 0.07f, WHITE, 8).At(RIGHT * SWING_GRIP.x);
    return rope.Mirrored() +
           RoundedBox({0.62f, 0.09f, 0.3f}, 0.04f).At(0, -ROPE_LENGTH - 0.045f, -0.05f).Painted(PURPLE).Glossy();
}

Shape SwingFrame(int seats) {
    // The bar reaches 0.35 + 0.08 = 0.43 past the middle of the outermost swing, which clears its
    // board of half-width 0.31 by 0.12.
    const Vector3 top{SWING_SPACING * seats / 2 + 0.08f, CROSSBAR_HEIGHT, 0};
    const Vector3 foot{top.x + 0.06f, 0.06f, 0.6f};
    const Shape leg = Rod(top, foot, 0.09f, 8).Painted(WHITE) + Dome(0.15f, 10).At(foot.x, 0, foot.z).Painted(RED);
    // A point 0.6 of the way down the front leg. Negating its z gives the same point on the back
    // leg, and the brace joins the two.
    const Vector3 brace = Lerp(top, foot, 0.6f);
    const Shape end = leg.Mirrored(FORWARD) + Rod(brace, brace * Vector3(1, 1, -1), 0.05f).Painted(RED) +
                      Dynamo().Scaled({0.65f, 1, 1}).At(top + RIGHT * 0.03f);
    const Shape mats =
        Slab({0.56f, 0.05f, 1.5f}, 0.27f, 0.02f).InRow(seats, RIGHT * SWING_SPACING).Painted(Lighter(GREEN, 0.25f));
    return mats + (end.Mirrored() + Drum(0.08f, 2 * top.x, RED, 10).At(UP * top.y)).Glossy();
}

}  // namespace

void BuildSwings(const Rig& rig) {
    const int seats = rig.seats;
    // Turned, or the swings would only come toward the player and go away again.
    const Part frame = rig.Piece(rig.root, fmt::format("swingFrame{}", seats), [seats] { return SwingFrame(seats); })
                           .Turned(0, seats > 2 ? -13 : -22, 0);
    for (int i = 0; i < seats; ++i) {
        const Part swing =
            rig.Piece(frame, "swing", SwingSeat).At(SWING_SPACING * ((seats - 1) / 2.f - i), CROSSBAR_HEIGHT, 0);
        rig.Seat(rig.Moving(swing)).At(UP * -ROPE_LENGTH);
        // Each swing is followed by an empty part of its own, so swing i is at index 2 * i of the
        // moving parts and its phase at 2 * i + 1.
        rig.Moving(frame.Child("phase"));
    }
}

}  // namespace stickworks::Generators
