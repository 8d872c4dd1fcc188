#pragma once

#include "engine/animation/Track.h"

namespace stickworks {

class Transform;

/// A stretch of motion for a tree of objects, which it names by their paths. It is written as one expression:
///
///     AnimationClip::Once(0.4f).Scale("icon", {{0, 0}, {0.3f, 1.2f}, {0.4f, 1}}).Mark(0.4f)
///
/// A clip without tracks is a state in which nothing moves.
class AnimationClip {
public:
    AnimationClip() = default;
    /// Holds its last pose when it has ended.
    static AnimationClip Once(float seconds) { return {seconds, false}; }
    static AnimationClip Loop(float seconds) { return {seconds, true}; }

    /// The local position.
    AnimationClip& Move(std::string path, Keyframes keys, Ease ease = Ease::Smooth);
    /// The local rotation, in Euler angles.
    AnimationClip& Turn(std::string path, Keyframes keys, Ease ease = Ease::Smooth);
    /// The local scale.
    AnimationClip& Scale(std::string path, Keyframes keys, Ease ease = Ease::Smooth);
    /// The active flag: 1 or 0.
    AnimationClip& Show(std::string path, Keyframes keys);
    /// Any other channel, such as those of LookChannels.h.
    AnimationClip& Drive(std::string path, Channel channel, Keyframes keys, Ease ease = Ease::Smooth);
    /// Tells the animation listeners whenever play passes this time.
    AnimationClip& Mark(float time);

    float Length() const { return length; }
    const std::vector<Track>& Tracks() const { return tracks; }

    /// The time in the clip after it has been played through so many times.
    float TimeAt(double plays) const;
    /// How many marks lie between two such counts. A mark that is passed in several rounds counts once.
    int MarksBetween(double from, double to) const;
    /// Poses a tree without an animator.
    void Sample(Transform& root, float time) const;

private:
    AnimationClip(float length, bool loops) : length(length), loops(loops) {}

    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<float> marks;
};

}  // namespace stickworks
