/*
 * Implements the rotation, blending and geometry helpers on top of GLM. Angles enter and leave in
 * degrees and turn into radians just around the trigonometric calls. AngleAxis is the base of
 * Euler and the vector Slerp, and EulerAngles must mirror the order in which Euler multiplies.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace stickworks {
namespace {

// Compared with a squared length in LookRotation and with a product of two lengths in Angle.
constexpr float TINY = 1e-15f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must read as 0, not as a full turn.
    if (std::abs(degrees) < 1e-4f) return 0;
    // The inputs come from atan2, within half a turn either way, so adding one turn is enough: -90
    // becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float fraction) {
    const float t = Clamp01(fraction);
    // A quaternion and its negative are the same rotation. Flipping the sign on a negative dot
    // product takes the short way and keeps the sum of two unit rotations well away from zero
    // length.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float fraction) {
    const Vector3 axis = glm::cross(from, to);
    // Parallel, opposite or zero vectors give no axis to turn about, so they blend in a straight
    // line; opposite ones pass through zero.
    if (glm::length(axis) < 1e-5f) return Lerp(from, to, fraction);
    // Halfway from (2, 0, 0) to (0, 4, 0) this points at 45 degrees, and the length becomes 3.
    const Vector3 direction = AngleAxis(Angle(from, to) * Clamp01(fraction), axis) * glm::normalize(from);
    return direction * Lerp(glm::length(from), glm::length(to), fraction);
}

Vector3 QuadraticBezier(const Vector3& start, const Vector3& middle, const Vector3& end, float fraction) {
    const float rest = 1 - fraction;
    return rest * rest * start + 2 * fraction * rest * middle + fraction * fraction * end;
}

Vector3 MoveTowards(const Vector3& from, const Vector3& target, float maxDistance) {
    const float distance = glm::distance(from, target);
    // With a limit of 0 or more, equal points take the first branch, which avoids dividing by
    // zero. At distance 10 and limit 4, the step is 0.4 of the way.
    return distance <= maxDistance ? target : from + (target - from) * (maxDistance / distance);
}

Quaternion Euler(const Vector3& degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Never negative, so pitch stays within 90 degrees of level before wrapping: Euler(100, 0, 0)
    // comes back as (80, 180, 180), the same rotation.
    const float cosPitch = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, cosPitch);
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes all of it.
    if (cosPitch < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::dot(forward, forward) < TINY) return {};
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    // When up runs along the view or has no length, another hint is needed that is not parallel to
    // z. Looking along UP picks -FORWARD, which keeps x at RIGHT.
    if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.z) < 0.9f ? -FORWARD : UP, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(const Vector3& a, const Vector3& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Rounding can push the ratio just past 1, where acos would return NaN.
    return lengths < TINY ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute matrix entries add up how far each edge reaches along each axis: a quarter turn
    // about z makes size (4, 2, 1) into (2, 4, 1). Translation moves the center alone.
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return {Vector3(matrix * Vector4(center, 1)), reach * size};
}

}  // namespace stickworks
