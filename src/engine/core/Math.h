#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero, rotations as identity.
namespace stickworks {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, as the screen shows them.
using Color = glm::vec4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};
inline constexpr Vector3 ONE{1, 1, 1};

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Truncates toward zero and stops at the ends of the 32-bit range. What is not a number gives 0.
constexpr int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<double>(a) + b);
}

/// The blends clamp their fraction to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}
/// Normalised linear blend, the short way round.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float fraction);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float fraction);
/// Turns the direction about the origin while it blends the length.
Vector3 Slerp(const Vector3& from, const Vector3& to, float fraction);

/// The quadratic curve that leaves `start` toward `middle` and arrives at `end`. The fraction is not clamped.
Vector3 QuadraticBezier(const Vector3& start, const Vector3& middle, const Vector3& end, float fraction);
/// Lands exactly on the target once it is within reach.
Vector3 MoveTowards(const Vector3& from, const Vector3& target, float maxDistance);

/// Applied about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Turns the forward axis onto `forward`; identity when that has no length.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = UP);
/// The unsigned angle between two vectors; 0 when either has no length.
float Angle(const Vector3& a, const Vector3& b);

struct Ray {
    Vector3 origin;
    Vector3 direction = FORWARD;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// A rectangle by its bottom left and top right corners.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const Vector2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds Between(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }
    Vector3 Min() const { return center - size * 0.5f; }
    Vector3 Max() const { return center + size * 0.5f; }
    /// The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

}  // namespace stickworks
