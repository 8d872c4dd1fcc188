/*
 * Turns poses, told as points and angles in the root's space, into linear keys on bone transforms
 * and face properties. Perform samples a motion at even phases and solves each sample once, and
 * every curve it writes reads from those shared solutions. Solve makes torso angles relative to
 * their parents, then has Reach bend each arm and leg toward its hand or ankle. The wave helpers
 * at the end shape motions by phase.
 */
#include "content/art/stickman/Pose.h"

#include "content/art/stickman/Skeleton.h"
#include "engine/render/Renderer.h"

namespace stickworks {
namespace {

using namespace Skeleton;

constexpr float KEYS_PER_SECOND = 20;
constexpr int FEWEST_KEYS = 24;

/// A pose as the bones take it: every value is local.
struct Solution {
    Vector3 hipsPosition;
    Vector3 hipsScale;
    std::array<Quaternion, BONE_COUNT> rotations;
    Face face;
};

struct Limb {
    Quaternion upper;
    Quaternion lower;
};

/// Turns two bones of one length, which hang straight down at rest, so that they end at `reach` with the joint between
/// them toward `bend`. The joint opens about x: with a `fold` of 1 the lower bone swings back, as a shin does.
Limb Reach(const Vector3& reach, const Vector3& bend, float boneLength, float fold) {
    const Vector3 up = -glm::normalize(reach);
    // Only the part of `bend` square to the limb counts. Both vectors are normalized, so `reach`
    // needs a length and `bend` must not lie along it.
    const Vector3 front = glm::normalize(bend - up * glm::dot(bend, up)) * fold;
    // The two bones and the reach form an isosceles triangle. A reach of 0.17 with leg bones of
    // 0.17 gives acos(0.5), 60 degrees, so the knee opens by 120. Without the cap at 1, a point
    // too far away would give NaN instead of a straight limb.
    const float angle = glm::degrees(std::acos(std::min(glm::length(reach) / (2 * boneLength), 1.f))) * fold;
    return {LookRotation(front, up) * AngleAxis(-angle, RIGHT), AngleAxis(2 * angle, RIGHT)};
}

Solution Solve(const Pose& pose) {
    // Keeps his volume: girth * girth * stretch is 1. The stretch must be above 0.
    const float girth = 1 / std::sqrt(pose.stretch);
    Solution solution{.hipsScale = {girth, pose.stretch, girth}, .face = pose.face};
    auto& rotations = solution.rotations;

    const Quaternion hips = Euler(pose.hipsTurn);
    const Quaternion chest = Euler(pose.chestTurn);
    rotations[CHEST] = glm::conjugate(hips) * chest;
    rotations[HEAD] = glm::conjugate(chest) * Euler(pose.headTurn);
    // Undoes the hips' move, turn and scale in that order. The limbs inherit the scale, so without
    // the division a squashed figure would miss his points.
    const auto inHips = [&](const Vector3& point) {
        return glm::conjugate(hips) * (point - pose.hips) / solution.hipsScale;
    };

    for (const Side& side : SIDES) {
        const Vector3 hand = glm::conjugate(rotations[CHEST]) * (inHips(pose.hands.On(side.sign)) - OffsetOf(CHEST));
        const Limb arm = Reach(hand - OffsetOf(side.arm), Mirrored(pose.elbows).On(side.sign), ARM_BONE_LENGTH, -1);
        rotations[side.arm] = arm.upper;
        rotations[side.forearm] = arm.lower;

        const Vector3 ankle = inHips(pose.soles.On(side.sign) + UP * (ANKLE_HEIGHT * pose.stretch));
        const Limb leg = Reach(ankle - OffsetOf(side.thigh), Mirrored(pose.knees).On(side.sign), LEG_BONE_LENGTH, 1);
        rotations[side.thigh] = leg.upper;
        rotations[side.shin] = leg.lower;
        // Cancelling the turns above the foot keeps it at the pose's own angle, however the leg
        // bends.
        rotations[side.foot] =
            glm::conjugate(hips * leg.upper * leg.lower) * Euler(pose.toes.On(side.sign), 10 * side.sign, 0);
    }

    // Comes after the limbs are solved and touches only the hips, so hands and feet are carried
    // along instead of staying at their points.
    const Quaternion swing = Euler(pose.swing);
    rotations[HIPS] = swing * hips;
    solution.hipsPosition = pose.swingPivot + swing * (pose.hips - pose.swingPivot) + pose.shift;
    return solution;
}

/// The three numbers from which his shader draws his face, in one channel.
Channel FaceChannel() {
    static constexpr std::array<NameId, 3> PROPERTIES{"_Eyes", "_Mouth", "_Smile"};
    const auto read = [](const SceneObject& body) {
        Vector4 face(Face().eyes, Face().mouth, Face().smile, 0);
        for (int i = 0; i < std::ssize(PROPERTIES); ++i) {
            if (const Vector4* value = body.Get<SkinnedRenderer>()->properties.Find(PROPERTIES[i])) face[i] = value->x;
        }
        return face;
    };
    const auto write = [](SceneObject& body, const Vector4& face) {
        PropertyBlock& properties = body.Get<SkinnedRenderer>()->properties;
        for (int i = 0; i < std::ssize(PROPERTIES); ++i) properties.Set(PROPERTIES[i], face[i]);
    };
    return {"face", read, write};
}

}  // namespace

Pair<Vector3> Mirrored(const Vector3& right) {
    return {{-right.x, right.y, right.z}, right};
}

// The clip needs its length beforehand. Two seconds give 40 steps and 41 keys; one second would
// give 20 steps, and is raised to 24. Phases 0 and 1 are both keyed, so a loop closes only if
// their poses match.
AnimationClip Perform(AnimationClip clip, const Motion& motion, BodyPart part) {
    const int steps = std::max(FEWEST_KEYS, static_cast<int>(clip.Length() * KEYS_PER_SECOND));
    std::vector<Solution> solutions;
    for (int i = 0; i <= steps; ++i) solutions.push_back(Solve(motion(static_cast<float>(i) / steps)));

    const auto key = [&](std::string path, Channel channel, const auto& valueOf) {
        Keyframes keys;
        for (int i = 0; i <= steps; ++i) keys.push_back({clip.Length() * i / steps, valueOf(solutions[i])});
        clip.Drive(std::move(path), std::move(channel), std::move(keys), Ease::Linear);
    };
    const auto keyBone = [&](Bone bone) {
        key(PathOf(bone), Channel::LocalRotation(), [bone](const Solution& at) { return at.rotations[bone]; });
    };

    key(BODY, FaceChannel(), [](const Solution& at) { return Vector3(at.face.eyes, at.face.mouth, at.face.smile); });
    if (part == BodyPart::HeadAndFace) keyBone(HEAD);
    if (part == BodyPart::All) {
        key(PathOf(HIPS), Channel::LocalPosition(), [](const Solution& at) { return at.hipsPosition; });
        key(PathOf(HIPS), Channel::LocalScale(), [](const Solution& at) { return at.hipsScale; });
        for (int bone = 0; bone < BONE_COUNT; ++bone) keyBone(static_cast<Bone>(bone));
    }
    return clip;
}

float Sine(float turns) {
    return std::sin(2 * PI * turns);
}

float Cosine(float turns) {
    return std::cos(2 * PI * turns);
}

// The marks must differ. Ramp(3, 4, 0) has t = 0.25 and gives about 0.16.
float Ramp(float value, float from, float to) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float Bump(float value, float at, float width) {
    return Ramp(std::abs(value - at), width, 0);
}

}  // namespace stickworks
