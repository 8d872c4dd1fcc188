#pragma once

#include <memory>

#include "engine/core/NameId.h"
#include "engine/scene/Scene.h"

namespace stickworks {

struct AnimationGraph;

/// Told when a clip that plays on the same object passes one of its event marks.
class IAnimationListener {
public:
    virtual void OnAnimationEvent() = 0;

protected:
    ~IAnimationListener() = default;
};

/// Plays the states of a graph on the tree under its object, after the scripts of each frame. It writes only what the
/// graph's clips key. When its object is activated it starts over in the graph's first state, unless it has been told
/// what to play since it last ran; disabling the animator alone only freezes it. An unknown name logs an error.
class Animator : public Listed<Animator> {
public:
    explicit Animator(std::shared_ptr<const AnimationGraph> graph);

    /// Switches to a state at once. A state that is already playing goes on undisturbed.
    void Play(NameId state);
    /// Plays a state from a share of its length, even if it is already playing.
    void Restart(NameId state, float normalizedTime = 0);
    /// Blends from the present pose into a state.
    void CrossFade(NameId state, float seconds);
    /// The same, over a share of the present state's length.
    void CrossFadeNormalized(NameId state, float share);

    /// Stays set until a transition uses it, or another state is played.
    void SetTrigger(NameId parameter);
    void SetBool(NameId parameter, bool value);
    void SetFloat(NameId parameter, float value);
    float GetFloat(NameId parameter) const;

    bool HasState(NameId state) const;
    /// True from the start of a fade into the state.
    bool IsInState(NameId state) const;
    /// How often the present state's clip has been played through.
    float NormalizedTime() const;
};

}  // namespace stickworks
