/*
 * Resolves the clips of all states to indices, so that animators need not compare paths while they
 * mix. The constructor gathers the distinct pairs of path and channel as targets, notes which
 * target each track drives, and then which targets a state's own clip leaves alone. An animator's
 * slots follow the order of the targets, so one index serves both.
 */
#include "engine/animation/AnimationGraph.h"

#include <cassert>

#include "engine/core/FatalError.h"

namespace stickworks {

AnimationGraph::AnimationGraph(std::vector<AnimationState> stateList, std::vector<AnimationTransition> transitionList,
                               AnimationParameters parameterList)
    : states(std::move(stateList)), transitions(std::move(transitionList)), parameters(std::move(parameterList)) {
    assert(!states.empty());
    for (const AnimationState& state : states) {
        names.emplace_back(state.name);
        // The state's clip comes first, which puts blend i at index i + 1.
        Wiring& wiring = wirings.emplace_back(1, Wire(state.clip));
        for (const AnimationBlend& blend : state.blends) wiring.push_back(Wire(blend.clip));
    }
    // This waits until all states are wired, since a later one can add targets. If the first clip
    // keys target 0 and the second keys 0 and 1, the first leaves 1 alone.
    for (const Wiring& wiring : wirings) {
        std::vector<std::size_t>& left = leftAlone.emplace_back();
        for (std::size_t target = 0; target < targets.size(); ++target) {
            if (std::ranges::find(wiring.front(), target) == wiring.front().end()) left.push_back(target);
        }
    }
    for (const AnimationTransition& transition : transitions) {
        if (!FindState(transition.from) || !FindState(transition.to)) {
            throw FatalError(
                "[AnimationGraph] A transition names an unknown state, in the graph that starts with \"{}\".",
                states.front().name);
        }
        // An animator copies this list and dereferences what it finds there for a trigger, so the
        // parameter must exist by then.
        if (transition.when.parameter) parameters.Declare(transition.when.parameter);
    }
}

std::optional<std::size_t> AnimationGraph::FindState(NameId name) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return found - names.begin();
}

std::vector<std::size_t> AnimationGraph::Wire(const AnimationClip& clip) {
    std::vector<std::size_t> wires;
    for (const Track& track : clip.Tracks()) {
        const auto found = std::ranges::find_if(targets, [&track](const Target& target) {
            return target.path == track.Path() && target.channel.name == track.GetChannel().name;
        });
        // Taken before push_back, which may invalidate the iterator. Without a match the index
        // equals the old size, which is where the new target lands.
        wires.push_back(static_cast<std::size_t>(found - targets.begin()));
        if (found == targets.end()) targets.push_back({track.Path(), track.GetChannel()});
    }
    return wires;
}

AnimationGraphRef MakeGraph(std::vector<AnimationState> states, std::vector<AnimationTransition> transitions,
                            AnimationParameters parameters) {
    return std::make_shared<const AnimationGraph>(std::move(states), std::move(transitions), std::move(parameters));
}

}  // namespace stickworks
