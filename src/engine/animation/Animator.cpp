/*
 * Runs each animator through a fixed order once a frame: take a transition, take over the targets
 * of a newly entered state, advance the clock, pose the tree or let the pose wait, then tell the
 * listeners. The clock is a count of plays, from which the clips derive their times. MixClips
 * fills the slots with values and WritePose puts them on the objects, blended with the pose from
 * which a fade began. Requests from the game merely choose the state and its clock; its targets
 * are taken over in the next Step.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/animation/AnimationGraph.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SpeedTricks.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"

namespace stickworks {
namespace {

/// A scene's own source of staggered starts, which are only for show.
struct Staggers {
    Random random{1};
};

/// How much farther than its renderers reach a tree counts as in view: room for limbs that stretch out beyond where
/// they were measured, and for the shadow that it throws into the view.
constexpr float VIEW_MARGIN = 2.5f;
/// Below so many pixels across the sphere that its renderers reach, a tree whose pose is only for show is posed every
/// other frame. A stick-man stands about a third as tall.
constexpr float FEW_PIXELS = 256;

}  // namespace

/// What one of a scene's live cameras sees, taken once a frame for all its animators.
struct Animator::View {
    LayerMask layers;
    Frustum frustum;
    Vector3 eye;
    Vector3 forward;
    /// How many pixels a unit spans at a depth of one unit.
    float pixelsAtUnitDepth;
};

// The parameters are copied through this->graph, because the argument of the same name has been
// moved from by then.
Animator::Animator(std::shared_ptr<const AnimationGraph> graph)
    : graph(std::move(graph)), parameters(this->graph->Parameters()) {}

void Animator::OnAttach() {
    stagger = GetScene().Service<Staggers>().random.Value();
    posesNext = stagger < 0.5f;
    Enter(0, 0);
}

void Animator::OnDisable() {
    Listed::OnDisable();
    CatchUp();
    // An object that is still active means that the animator alone was disabled, so state and
    // clock stay. Otherwise the next run starts from the beginning of the state that the game
    // chose, or of the first state.
    if (Object().IsActive()) return;
    ClearTriggers();
    Enter(told ? state : 0, 0);
}

void Animator::Play(NameId name) {
    CrossFade(name, 0);
}

void Animator::Restart(NameId name, float normalizedTime) {
    if (const auto next = Request(name)) {
        Enter(*next, 0);
        // Set after Enter, which resets the count to 0 or to the stagger.
        plays = normalizedTime;
    }
}

void Animator::CrossFade(NameId name, float seconds) {
    if (const auto next = Request(name); next && *next != state) Enter(*next, seconds);
}

void Animator::CrossFadeNormalized(NameId name, float share) {
    CrossFade(name, share * graph->States()[state].clip.Length());
}

void Animator::SetTrigger(NameId parameter) {
    SetFloat(parameter, 1);
}

void Animator::SetBool(NameId parameter, bool value) {
    SetFloat(parameter, value ? 1 : 0);
}

void Animator::SetFloat(NameId parameter, float value) {
    if (float* found = parameters.Find(parameter)) {
        *found = value;
    } else {
        Log::Error("[Animator] \"{}\" was given a parameter that it does not have.", Object().name);
    }
}

bool Animator::HasState(NameId name) const {
    return graph->FindState(name).has_value();
}

bool Animator::IsInState(NameId name) const {
    return graph->NameOf(state) == name;
}

std::optional<std::size_t> Animator::Request(NameId name) {
    const auto next = graph->FindState(name);
    if (!next) {
        Log::Error("[Animator] \"{}\" was asked for a state that it does not have.", Object().name);
        return std::nullopt;
    }
    // Set even when the state is already playing, so that asking for it again also keeps it
    // through a reactivation. Transitions call Enter directly and do not count as a choice of the
    // game.
    told = true;
    if (*next != state) ClearTriggers();
    return next;
}

void Animator::Enter(std::size_t next, float fadeSeconds) {
    // The next state fades from the pose of this one, which has to be there first.
    CatchUp();
    state = next;
    plays = graph->States()[state].staggered ? stagger : 0;
    secondsInState = 0;
    fadeLength = fadeSeconds;
    // The values to fade from are read in the next Step, so of several changes between two frames
    // the last one counts.
    entering = true;
}

void Animator::ClearTriggers() {
    for (const AnimationTransition& transition : graph->Transitions()) {
        if (transition.when.test == When::Test::Trigger) *parameters.Find(transition.when.parameter) = 0;
    }
}

void Animator::StepAll(Scene& scene, float deltaTime) {
    std::vector<View>& views = scene.Service<std::vector<View>>();
    views.clear();
    scene.Live<Camera>().ForEach([&](const Camera& camera) {
        const Transform& eye = camera.GetTransform();
        views.push_back({camera.layers, Frustum(camera.WorldToClip()), eye.Position(), eye.Forward(),
                         camera.PixelSize().y / (2 * camera.HalfExtent().y)});
    });
    scene.Live<Animator>().ForEachFetchingAhead([&](Animator& animator) { animator.Step(deltaTime, views); });
}

void Animator::Step(float deltaTime, const std::vector<View>& views) {
    told = false;
    TakeTransition();
    if (std::exchange(entering, false)) TakeOverTargets();

    // Taken after the transition, so that marks are counted from the start of the new state and
    // not from the old state's clock.
    const double before = plays;
    Advance(deltaTime);
    const int marks = graph->States()[state].clip.MarksBetween(before, plays);
    const float pixels = PixelsInView(views);
    // The flag flips only for a small pose while the half rate is on: out of view or at full size
    // the exchange is not reached.
    posed =
        pixels > 0 && (!speedTricks.halfRateSmallPoses || pixels >= FEW_PIXELS || std::exchange(posesNext, !posesNext));
    if (posed) {
        MixClips();
        WritePose();
    } else {
        LetGo();
    }

    // Last, since a listener may stop or redirect this animator.
    for (int i = 0; i < marks; ++i) {
        Object().ForEach<IAnimationListener>([](IAnimationListener& listener) { listener.OnAnimationEvent(); });
    }
}

void Animator::TakeTransition() {
    for (const AnimationTransition& transition : graph->Transitions()) {
        // The state is tested first, since Consume resets a trigger, and a transition from another
        // state must not use it up. The first match in the list wins, and at most one is taken per
        // frame.
        if (IsInState(transition.from) && Consume(transition.when)) {
            return Enter(*graph->FindState(transition.to), transition.seconds);
        }
    }
}

bool Animator::Consume(const When& condition) {
    switch (condition.test) {
        // Strictly more than 1, which agrees with MarksBetween: a mark at the very end is counted
        // in the frame that goes from 0.98 to 1.02, and the transition follows in the next one.
        case When::Test::Ended: return plays > 1;
        case When::Test::Trigger: return std::exchange(*parameters.Find(condition.parameter), 0.f) != 0;
        case When::Test::Above: return parameters[condition.parameter] > condition.threshold;
        case When::Test::Below: return parameters[condition.parameter] < condition.threshold;
    }
    return false;
}

void Animator::FindTargets() {
    for (const AnimationGraph::Target& target : graph->Targets()) {
        const Transform* found = GetTransform().Find(target.path);
        if (!found) Log::Error("[Animator] \"{}\" has no \"{}\" to animate.", Object().name, target.path);
        // A missing object still gets a slot, or the later indices would no longer match the
        // targets.
        slots.push_back({found ? &found->Object() : nullptr});
    }
    returns.resize(slots.size());
}

void Animator::TakeOverTargets() {
    if (slots.empty()) FindTargets();
    for (Slot& slot : slots) slot.keyed = false;
    for (const auto& wires : graph->WiringOf(state)) {
        for (const std::size_t target : wires) slots[target].keyed = true;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.object || !(slot.keyed || slot.held)) continue;
        Return& back = returns[i];
        back.fadeFrom = graph->Targets()[i].channel.read(*slot.object);
        // Recorded only when the slot was not yet held. While a slot passes from one state to the
        // next, the object shows the animator's own pose, which must not replace the value to give
        // back.
        if (!std::exchange(slot.held, true)) back.found = back.fadeFrom;
    }
}

void Animator::Advance(float deltaTime) {
    const AnimationState& playing = graph->States()[state];
    secondsInState += deltaTime;
    // Counted in plays: 0.02 s at speed 2 in a 0.4 s clip adds 0.1. A scrub replaces the count and
    // ignores speed.
    plays = playing.scrub ? playing.scrub->Read(parameters)
                          : plays + deltaTime * playing.speed.Read(parameters) / playing.clip.Length();
}

float Animator::PixelsInView(const std::vector<View>& views) {
    constexpr float UNMEASURED = std::numeric_limits<float>::infinity();
    if (!poseOnlyInView) return UNMEASURED;
    const Transform& transform = GetTransform();
    const Vector3 scales = glm::abs(transform.WorldScale());
    const float scale = std::max({scales.x, scales.y, scales.z});
    if (!reach) {
        const auto isSwitch = [](const AnimationGraph::Target& target) {
            return target.channel.kind == Channel::Kind::Switch;
        };
        float farthest = 0;
        // With a switch among the targets, or a scale of 0, the reach stays 0, and the pose never
        // waits from then on.
        if (scale > 0 && std::ranges::none_of(graph->Targets(), isSwitch)) {
            for (const SceneObject* object : Object().Tree()) {
                object->ForEach<Renderer>([&](const Renderer& renderer) {
                    const Bounds bounds = renderer.WorldBounds();
                    farthest = std::max(
                        farthest, glm::distance(bounds.center, transform.Position()) + glm::length(bounds.size) / 2);
                });
            }
        }
        // Stored without the scale, so the measurement still fits after the object is scaled.
        reach = farthest / (scale > 0 ? scale : 1);
    }
    if (*reach <= 0) return UNMEASURED;
    const Vector3 position = transform.Position();
    // With a reach of 1 at scale 1 this is 2 units. At 1080 pixels per unit and a depth of 10 that
    // makes 216 pixels, which is few enough for the half rate.
    const float across = 2 * *reach * scale;
    const Bounds around{position, Vector3(VIEW_MARGIN * across)};
    float most = 0;
    for (const View& view : views) {
        if (!view.layers.Has(Object().layer) || !view.frustum.Touches(around)) continue;
        const float depth = glm::dot(view.forward, position - view.eye);
        // A tree whose origin is level with the eye or behind it can still touch the view, but has
        // no usable depth, so it counts as large.
        most = std::max(most, depth > 0 ? across * view.pixelsAtUnitDepth / depth : UNMEASURED);
    }
    return most;
}

void Animator::MixClips() {
    const AnimationState& playing = graph->States()[state];
    const AnimationGraph::Wiring& wiring = graph->WiringOf(state);
    const auto mix = [this](const AnimationClip& clip, const std::vector<std::size_t>& wires, double at, float weight) {
        const float time = clip.TimeAt(at);
        for (std::size_t i = 0; i < wires.size(); ++i) {
            const Track& track = clip.Tracks()[i];
            Vector4& value = slots[wires[i]].value;
            value = weight < 1 ? track.GetChannel().Mix(value, track.Evaluate(time), weight) : track.Evaluate(time);
        }
    };

    // The state's clip sets what it keys; the rest starts from where it was found.
    for (const std::size_t target : graph->LeftAloneIn(state)) slots[target].value = returns[target].found;
    // Blends mix into what the slots hold, so they come after the clip, in their listed order.
    // Without the fresh start above, a blend on a target left alone would build on its own result
    // of the last frame.
    mix(playing.clip, wiring.front(), plays, 1);
    for (std::size_t i = 0; i < playing.blends.size(); ++i) {
        const AnimationBlend& blend = playing.blends[i];
        const double at = blend.ownPace ? stagger + secondsInState / blend.clip.Length() : plays;
        if (const float weight = blend.weight.Read(parameters); weight > 0) mix(blend.clip, wiring[i + 1], at, weight);
    }
}

void Animator::WritePose() {
    const bool fading = secondsInState < fadeLength;
    // The smoothstep is skipped without a fade, as its two edges would coincide at a length of 0.
    // Halfway through a fade it gives 0.5.
    const float faded = fading ? glm::smoothstep(0.f, fadeLength, static_cast<float>(secondsInState)) : 1;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.held) continue;
        const Channel& channel = graph->Targets()[i].channel;
        channel.Write(*slot.object, fading ? channel.Mix(returns[i].fadeFrom, slot.value, faded) : slot.value);
        // A slot that the state does not key stays held through the fade. The first pose after it
        // writes the found value in full, and then the slot is released.
        slot.held = slot.keyed || fading;
    }
}

void Animator::CatchUp() {
    // Marking the pose as written makes a second call do nothing. The mix uses the present state
    // and clock, so this must run before either changes.
    if (std::exchange(posed, true)) return;
    MixClips();
    WritePose();
}

void Animator::LetGo() {
    // During a fade the slots stay held, so that a pose written midway can still blend them back.
    if (secondsInState < fadeLength) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.held || slot.keyed) continue;
        graph->Targets()[i].channel.Write(*slot.object, returns[i].found);
        slot.held = false;
    }
}

}  // namespace stickworks
