#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"

/// The stick-man's bones, as his mesh is modelled: standing straight, with his arms hanging and no bone turned.
namespace stickworks::Skeleton {

/// Parents come before their children.
enum Bone : std::uint8_t {
    HIPS,
    CHEST,
    HEAD,
    LEFT_ARM,
    LEFT_FOREARM,
    RIGHT_ARM,
    RIGHT_FOREARM,
    LEFT_THIGH,
    LEFT_SHIN,
    LEFT_FOOT,
    RIGHT_THIGH,
    RIGHT_SHIN,
    RIGHT_FOOT,
    BONE_COUNT
};

struct BoneInfo {
    const char* name;
    /// The hips name themselves.
    Bone parent;
    /// The point that it turns about.
    Vector3 pivot;
};

inline constexpr std::array<BoneInfo, BONE_COUNT> BONES{{
    {"hips", HIPS, {0, 0.39f, 0}},
    {"chest", HIPS, {0, 0.49f, 0}},
    {"head", CHEST, {0, 0.71f, 0}},
    {"leftArm", CHEST, {-0.1f, 0.645f, 0}},
    {"leftForearm", LEFT_ARM, {-0.1f, 0.495f, 0}},
    {"rightArm", CHEST, {0.1f, 0.645f, 0}},
    {"rightForearm", RIGHT_ARM, {0.1f, 0.495f, 0}},
    {"leftThigh", HIPS, {-0.06f, 0.39f, 0}},
    {"leftShin", LEFT_THIGH, {-0.06f, 0.22f, 0}},
    {"leftFoot", LEFT_SHIN, {-0.06f, 0.05f, 0}},
    {"rightThigh", HIPS, {0.06f, 0.39f, 0}},
    {"rightShin", RIGHT_THIGH, {0.06f, 0.22f, 0}},
    {"rightFoot", RIGHT_SHIN, {0.06f, 0.05f, 0}},
}};

/// Of each half of an arm, up to the middle of the fist, and of each half of a leg, down to the ankle.
inline constexpr float ARM_BONE_LENGTH = 0.15f;
inline constexpr float LEG_BONE_LENGTH = 0.17f;
inline constexpr float ANKLE_HEIGHT = BONES[LEFT_FOOT].pivot.y;
inline constexpr Vector3 HEAD_CENTER{0, 0.89f, 0};
inline constexpr float HEAD_RADIUS = 0.205f;
/// Degrees above the middle of the head, as in his shader: he is mostly seen from above.
inline constexpr float EYE_ELEVATION = 14;

/// The child of the root that carries the renderer.
inline constexpr const char* BODY = "body";

/// One half of him.
struct Side {
    /// The sign of x.
    float sign;
    Bone arm, forearm, thigh, shin, foot;
};

inline constexpr std::array<Side, 2> SIDES{{{-1, LEFT_ARM, LEFT_FOREARM, LEFT_THIGH, LEFT_SHIN, LEFT_FOOT},
                                            {1, RIGHT_ARM, RIGHT_FOREARM, RIGHT_THIGH, RIGHT_SHIN, RIGHT_FOOT}}};

constexpr const Side& SideOf(float sign) {
    return SIDES[sign < 0 ? 0 : 1];
}

/// From the root.
inline std::string PathOf(Bone bone) {
    return bone == HIPS ? BONES[bone].name : PathOf(BONES[bone].parent) + "/" + BONES[bone].name;
}

/// Its local position.
inline Vector3 OffsetOf(Bone bone) {
    return bone == HIPS ? BONES[bone].pivot : BONES[bone].pivot - BONES[BONES[bone].parent].pivot;
}

}  // namespace stickworks::Skeleton
