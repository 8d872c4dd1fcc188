#pragma once

#include <string>
#include <vector>

#include "engine/animation/Channel.h"

namespace stickworks {

/// How a track gets from key to key. Smooth starts and ends at rest and never overshoots a key; Hold jumps.
enum class Ease { Smooth, Linear, Hold };

/// A value at a time in seconds: `{0.2f, 1.5f}`, `{0.2f, {0, 1, 0}}`. A single number stands for all four.
struct Keyframe {
    struct Value : Vector4 {
        Value(float all) : Vector4(all) {}
        Value(float x, float y, float z = 0, float w = 0) : Vector4(x, y, z, w) {}
        Value(const Vector2& value) : Vector4(value, 0, 0) {}
        Value(const Vector3& value) : Vector4(value, 0) {}
        Value(const Vector4& value) : Vector4(value) {}
        Value(const Quaternion& value) : Vector4(AsNumbers(value)) {}
    };

    float time;
    Value value;
};

/// At least one, in order of time.
using Keyframes = std::vector<Keyframe>;

/// One channel of one object over time. It holds its first value before the first key and its last after the last.
class alignas(64) Track {
public:
    /// What the numbers of the keys are: the channel's own, or Euler angles, which may run through many turns.
    enum class Unit { Plain, Degrees };

    Track(std::string path, Channel channel, Keyframes keyframes, Ease ease, Unit unit = Unit::Plain);

    /// From the animated object; empty for that object itself.
    const std::string& Path() const { return path; }
    const Channel& GetChannel() const { return channel; }

    Vector4 Evaluate(float time) const;

private:
    Vector4 Interpolate(float time) const;
    Vector4 SlopeAt(std::size_t key) const;

    // What a frame reads comes first, together: the tracks of every figure in view are read each frame, mostly from
    // cold memory, and the times of the end keys spare it the two lines of keys that hold them.
    Keyframes keys;
    float firstTime;
    float lastTime;
    float keysPerSecond = 0;
    Ease ease;
    Unit unit;
    std::string path;
    Channel channel;
};

}  // namespace stickworks
