#pragma once

#include <functional>

#include "engine/animation/AnimationClip.h"

namespace stickworks {

/// Something that he has two of.
template <class T>
struct Pair {
    T left{};
    T right{};

    const T& On(float sign) const { return sign < 0 ? left : right; }
};

/// A right one and its mirror image.
Pair<Vector3> Mirrored(const Vector3& right);
/// Asks for the left one with -1 and for the right one with 1.
auto BothSides(const auto& make) {
    return Pair<decltype(make(1.f))>{make(-1.f), make(1.f)};
}

struct Face {
    /// 1 is open, 0 shut, more than 1 wide with fright. Down to -1 they are shut and arched with joy.
    float eyes = 1;
    /// How far the mouth is open, from 0 to 1.
    float mouth = 0;
    /// From -1 to 1.
    float smile = 0.6f;
};

/// The stick-man at one moment, told by where his hands and feet are; elbows and knees follow from that. Points and
/// Euler angles are in the space of his root. A positive x angle tips a part forward.
struct Pose {
    Vector3 hips{0, 0.38f, 0};
    Vector3 hipsTurn;
    Vector3 chestTurn;
    /// He looks up a little, where the player is.
    Vector3 headTurn{-14, 0, 0};
    /// Below 1 he is squashed and wider, above 1 drawn out and thinner.
    float stretch = 1;

    /// A limb that cannot reach its point is straight and aims at it.
    Pair<Vector3> hands = Mirrored({0.22f, 0.39f, 0.04f});
    Pair<Vector3> soles = Mirrored({0.09f, 0, 0});
    /// Degrees by which the toes point down.
    Pair<float> toes;
    /// The way that the right elbow and knee stick out, as his chest and his hips see it.
    Vector3 elbows{0.6f, -0.2f, -1};
    Vector3 knees{0.2f, 0.3f, 1};

    /// Last of all, the whole pose is turned about a point and then moved.
    Vector3 swing;
    Vector3 swingPivot;
    Vector3 shift;

    Face face;
};

/// A pose for each phase, from 0 to 1.
using Motion = std::function<Pose(float phase)>;

enum class BodyPart { All, HeadAndFace, Face };

/// Samples a motion into the keys of an empty clip.
AnimationClip Perform(AnimationClip clip, const Motion& motion, BodyPart part = BodyPart::All);

/// The sine and cosine of so many full turns.
float Sine(float turns);
float Cosine(float turns);
/// Rises smoothly from 0 to 1 as a value goes from one mark to the other, whichever is the greater.
float Ramp(float value, float from, float to);
/// 1 at `at`, falling smoothly to 0 at `width` either side.
float Bump(float value, float at, float width);

}  // namespace stickworks
