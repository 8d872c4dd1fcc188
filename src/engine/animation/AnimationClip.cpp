/*
 * Gathers tracks and marks into a clip through calls that return the clip itself, then reads it by
 * a running count of plays. TimeAt turns such a count into seconds, MarksBetween compares two
 * counts, and Sample writes the tracks' values at a given time straight to a tree, passing over
 * paths that it lacks.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace stickworks {

AnimationClip& AnimationClip::Move(std::string path, Keyframes keys, Ease ease) {
    return Drive(std::move(path), Channel::LocalPosition(), std::move(keys), ease);
}

AnimationClip& AnimationClip::Turn(std::string path, Keyframes keys, Ease ease) {
    tracks.emplace_back(std::move(path), Channel::LocalRotation(), std::move(keys), ease, Track::Unit::Degrees);
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, Keyframes keys, Ease ease) {
    return Drive(std::move(path), Channel::LocalScale(), std::move(keys), ease);
}

AnimationClip& AnimationClip::Show(std::string path, Keyframes keys) {
    return Drive(std::move(path), Channel::Active(), std::move(keys), Ease::Hold);
}

AnimationClip& AnimationClip::Drive(std::string path, Channel channel, Keyframes keys, Ease ease) {
    tracks.emplace_back(std::move(path), std::move(channel), std::move(keys), ease);
    return *this;
}

AnimationClip& AnimationClip::Mark(float time) {
    marks.push_back(time);
    return *this;
}

float AnimationClip::TimeAt(double plays) const {
    // A loop keeps the fraction, so 2.25 plays of a 2 s clip give 0.5 s; otherwise 2.25 is clamped
    // to 1, the last pose.
    return length * static_cast<float>(loops ? plays - std::floor(plays) : std::clamp(plays, 0.0, 1.0));
}

int AnimationClip::MarksBetween(double from, double to) const {
    return static_cast<int>(std::ranges::count_if(marks, [&](float time) {
        const double mark = time / length;
        // The start counts and the end does not, so a mark on the border of two frames is counted
        // once. For a looped mark at 0.5, going from 0.4 to 0.6 compares ceil(-0.1) = 0 with
        // ceil(0.1) = 1.
        return loops ? std::ceil(from - mark) < std::ceil(to - mark) : from <= mark && mark < to;
    }));
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const Track& track : tracks) {
        if (Transform* target = root.Find(track.Path()))
            track.GetChannel().Write(target->Object(), track.Evaluate(time));
    }
}

}  // namespace stickworks
