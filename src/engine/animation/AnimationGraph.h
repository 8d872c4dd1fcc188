#pragma once

#include <memory>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationParameters.h"

namespace stickworks {

/// A second clip that is mixed into a state, on the channels that it keys.
struct AnimationBlend {
    AnimationClip clip;
    /// From 0 to 1.
    Signal weight = 1.f;
    /// It keeps step with the state's clip, unless it runs at its own pace: breathing goes on while legs stand still.
    bool ownPace = false;
};

struct AnimationState {
    std::string name;
    AnimationClip clip;
    Signal speed = 1.f;
    /// Scrubs the clip instead of playing it: the share of its length to show.
    std::optional<Signal> scrub;
    std::vector<AnimationBlend> blends;
    /// Every animator starts it at a different point, so that a crowd does not move as one.
    bool staggered = false;
};

/// What a transition waits for.
struct When {
    enum class Test { Ended, Trigger, Above, Below };

    Test test = Test::Ended;
    NameId parameter;
    float threshold = 0;

    static When Ended() { return {}; }
    static When Triggered(NameId trigger) { return {Test::Trigger, trigger}; }
    static When Is(NameId flag, bool value) { return {value ? Test::Above : Test::Below, flag, 0.5f}; }
    static When Above(NameId number, float threshold) { return {Test::Above, number, threshold}; }
    static When Below(NameId number, float threshold) { return {Test::Below, number, threshold}; }
};

struct AnimationTransition {
    NameId from;
    NameId to;
    When when;
    /// The length of the cross-fade.
    float seconds = 0;
};

/// The states that an animator can be in, and the transitions that it takes by itself. The first state is where it
/// starts. A graph never changes, and all animators of a kind share one.
class AnimationGraph {
public:
    /// One channel of one object that some clip keys.
    struct Target {
        std::string path;
        Channel channel;
    };

    /// For the clip of a state and then for each of its blends: the target of every track.
    using Wiring = std::vector<std::vector<std::size_t>>;

    /// The parameters that transitions test need not be listed; those that signals read do. Throws FatalError for a
    /// transition between states that do not exist.
    AnimationGraph(std::vector<AnimationState> stateList, std::vector<AnimationTransition> transitionList,
                   AnimationParameters parameterList);

    const std::vector<AnimationState>& States() const { return states; }
    const std::vector<AnimationTransition>& Transitions() const { return transitions; }
    /// As they are in a new animator.
    const AnimationParameters& Parameters() const { return parameters; }
    const std::vector<Target>& Targets() const { return targets; }
    const Wiring& WiringOf(std::size_t state) const { return wirings[state]; }
    /// The targets that the clip of a state does not key, whether its blends do or not.
    const std::vector<std::size_t>& LeftAloneIn(std::size_t state) const { return leftAlone[state]; }
    NameId NameOf(std::size_t state) const { return names[state]; }
    std::optional<std::size_t> FindState(NameId name) const;

private:
    std::vector<std::size_t> Wire(const AnimationClip& clip);

    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
    AnimationParameters parameters;
    std::vector<NameId> names;
    std::vector<Target> targets;
    std::vector<Wiring> wirings;
    std::vector<std::vector<std::size_t>> leftAlone;
};

using AnimationGraphRef = std::shared_ptr<const AnimationGraph>;

///     MakeGraph({{"Idle"}, {"Push", push}}, {{"Push", "Idle", When::Ended()}})
AnimationGraphRef MakeGraph(std::vector<AnimationState> states, std::vector<AnimationTransition> transitions = {},
                            AnimationParameters parameters = {});

}  // namespace stickworks
