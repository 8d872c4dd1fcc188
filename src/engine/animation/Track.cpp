#include "engine/animation/Track.h"

#include <cassert>

namespace stickworks {

Track::Track(std::string path, Channel channel, Keyframes keyframes, Ease ease, Unit unit)
    : keys(std::move(keyframes)), ease(ease), unit(unit), path(std::move(path)), channel(std::move(channel)) {
    assert(!keys.empty() && std::ranges::is_sorted(keys, {}, &Keyframe::time));
    firstTime = keys.front().time;
    lastTime = keys.back().time;
    const float span = lastTime - firstTime;
    if (span > 0) keysPerSecond = static_cast<float>(keys.size() - 1) / span;

    if (this->channel.kind != Channel::Kind::Rotation || unit != Unit::Plain) return;
    // Of the two ways to write a rotation, the one next to the key before.
    for (std::size_t i = 1; i < keys.size(); ++i)
        keys[i].value = this->channel.Mix(keys[i - 1].value, keys[i].value, 1);
}

Vector4 Track::Evaluate(float time) const {
    const Vector4 value = Interpolate(time);
    return unit == Unit::Degrees ? AsNumbers(Euler(Vector3(value))) : value;
}

Vector4 Track::Interpolate(float time) const {
    if (time >= lastTime) return keys.back().value;
    if (time <= firstTime) return keys.front().value;

    // The guess is right at once where the keys are evenly spaced, as those of long tracks are.
    std::size_t key = std::min(static_cast<std::size_t>((time - firstTime) * keysPerSecond), keys.size() - 2);
    while (keys[key].time > time) --key;
    while (keys[key + 1].time <= time) ++key;

    const Vector4& from = keys[key].value;
    const Vector4& to = keys[key + 1].value;
    const float span = keys[key + 1].time - keys[key].time;
    const float t = (time - keys[key].time) / span;
    if (ease == Ease::Linear) return from + (to - from) * t;
    if (ease == Ease::Hold) return from;
    const Vector4 bend = SlopeAt(key) * (1 - t) - SlopeAt(key + 1) * t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

Vector4 Track::SlopeAt(std::size_t key) const {
    if (key == 0 || key + 1 == keys.size()) return {};
    const auto slopeFrom = [this](std::size_t i) {
        const Vector4 &from = keys[i].value, &to = keys[i + 1].value;
        return keys[i + 1].time > keys[i].time ? (to - from) / (keys[i + 1].time - keys[i].time) : Vector4();
    };
    const Vector4 in = slopeFrom(key - 1);
    const Vector4 out = slopeFrom(key);
    // The harmonic mean, and level at a turning point: that is what keeps the curve between its keys.
    Vector4 slope;
    for (int i = 0; i < 4; ++i) slope[i] = in[i] * out[i] > 0 ? 2 * in[i] * out[i] / (in[i] + out[i]) : 0;
    return slope;
}

}  // namespace stickworks
