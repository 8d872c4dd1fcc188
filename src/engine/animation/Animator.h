#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/AnimationParameters.h"
#include "engine/scene/Scene.h"

namespace stickworks {

class AnimationGraph;
struct When;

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
///
/// What one state keys and the next does not goes back to how the animator found it, and is then left to the game.
/// The keyed objects must live as long as the animator.
class Animator : public Listed<Animator> {
public:
    explicit Animator(std::shared_ptr<const AnimationGraph> graph);

    /// Its pose is only for show: while no camera can see its tree, its clock runs and its events come as ever, but
    /// the pose waits until it is in view again, or until it leaves the state. Where its tree spans so few pixels that
    /// its limbs move by less than one or two in a frame, the pose is written every other frame. Only for a tree whose
    /// keyed parts stay near its object, and whose pose nothing else reads; it never holds back a switch.
    bool poseOnlyInView = false;

    /// Switches to a state at once. A state that is already playing goes on undisturbed.
    void Play(NameId name);
    /// Plays a state from a share of its length, even if it is already playing.
    void Restart(NameId name, float normalizedTime = 0);
    /// Blends from the present pose into a state.
    void CrossFade(NameId name, float seconds);
    /// The same, over a share of the present state's length.
    void CrossFadeNormalized(NameId name, float share);

    /// Stays set until a transition uses it, or another state is played.
    void SetTrigger(NameId parameter);
    void SetBool(NameId parameter, bool value);
    void SetFloat(NameId parameter, float value);

    bool HasState(NameId name) const;
    /// True from the start of a fade into the state.
    bool IsInState(NameId name) const;
    /// How often the present state's clip has been played through.
    float NormalizedTime() const { return static_cast<float>(plays); }
    const AnimationGraph& Graph() const { return *graph; }

    /// One frame of every live animator of a scene.
    static void StepAll(Scene& scene, float deltaTime);

protected:
    void OnAttach() override;
    void OnDisable() override;

private:
    struct View;

    /// One of the graph's targets in this animator's tree, as every frame of its pose reads it.
    struct Slot {
        /// Null when the tree lacks it.
        SceneObject* object = nullptr;
        /// The animator writes it: the present state keys it, or it is on its way back to where it was found.
        bool held = false;
        bool keyed = false;
        Vector4 value;
    };

    /// What a slot goes back to, and what it fades from: kept apart from the slots, since a frame seldom needs it.
    struct Return {
        Vector4 found;
        Vector4 fadeFrom;
    };

    std::optional<std::size_t> Request(NameId name);
    void Enter(std::size_t next, float fadeSeconds);
    void ClearTriggers();

    void Step(float deltaTime, const std::vector<View>& views);
    void TakeTransition();
    bool Consume(const When& condition);
    void FindTargets();
    void TakeOverTargets();
    void Advance(float deltaTime);
    /// The most pixels that its tree spans in a view that has it: 0 where none has, and more than any screen where its
    /// pose is not only for show.
    float PixelsInView(const std::vector<View>& views);
    void MixClips();
    void WritePose();
    /// Without a pose, keeps its hold on the slots as a pose would, and gives back those that it lets go.
    void LetGo();
    /// Writes the pose of the last frame, if it waited.
    void CatchUp();

    std::shared_ptr<const AnimationGraph> graph;
    AnimationParameters parameters;
    std::vector<Slot> slots;
    /// One for each slot.
    std::vector<Return> returns;
    /// Where it starts a staggered state.
    float stagger = 0;
    /// How far its renderers reach from its object, in its own units; measured in its first frame that may wait, and
    /// 0 for one that may not wait with its pose.
    std::optional<float> reach;
    /// The last frame wrote its pose.
    bool posed = true;
    /// While it is small on the screen, the next frame writes its pose; half of a crowd is posed in each frame.
    bool posesNext = true;

    std::size_t state = 0;
    double plays = 0;
    double secondsInState = 0;
    float fadeLength = 0;
    /// The state has not had a frame yet.
    bool entering = true;
    /// The game has chosen a state since the last frame.
    bool told = false;
};

}  // namespace stickworks
