#pragma once

#include <optional>

#include "framework/util/SeriarizableDictionary.h"
#include "game/components/ECSDefinition.h"

namespace stickworks {

struct MergeAbleCharacterType;
struct SkinData;
struct WearingPointType;

struct WorkerAnimationRigPoints {
    Transform* handLeft = nullptr;
    Transform* handRight = nullptr;
};

/// A human who can be carried and seated.
struct WorkerComponent : Component<WorkerComponent> {
    enum class State {
        /// Falling after a spawn.
        Spawn,
        /// Standing, held, or resting on a seat.
        Stop,
        /// Working on a seat.
        Run,
        /// In a scripted move: on the way to a seat, merging, cheering.
        Effect,
    };

    Renderer* renderer = nullptr;
    Animator* animator = nullptr;
    AnimationEventListener* animationEventListener = nullptr;
    RigidBody* rigidbody = nullptr;
    BoxCollider* triggerBox = nullptr;
    ColliderTriggerListener* colliderListener = nullptr;
    WorkerAnimationRigPoints rigPoints;
    ParticleSystem* healEffectParticle = nullptr;
    float baseAnimationSpeed = 1;
    float maxStamina = 1;
    float baseSpeed = 1;

    State state = State::Run;
    /// Null unless seated.
    PowerGeneratorComponent* targetPowerGenerator = nullptr;
    float stamina = 1;
    float speed = 1;
    /// Seconds for which the heal effect still shows.
    float healEffectPlayTime = 0;
    /// Whether the heal effect is switched on, so that a frame need not look at the effect of every human.
    bool healEffectShown = false;
    /// What his animator was last given for his stamina and his pace: a human at rest gives it the same each frame,
    /// and need not reach it for that.
    std::optional<float> animatedStamina;
    std::optional<float> animatedSpeed;

    /// Neither falling nor in a scripted move, so that the player may lift him or drop another on him.
    bool IsSettled() const { return state == State::Stop || state == State::Run; }
    /// The record of his level.
    const MergeAbleCharacterType* Type() const;
};

struct MergeAbleComponent : Component<MergeAbleComponent> {
    const MergeAbleCharacterType* type = nullptr;
    /// A merge by dropping needs it on both humans.
    bool mergeAble = false;
};

inline const MergeAbleCharacterType* WorkerComponent::Type() const {
    return owner->GetComponent<MergeAbleComponent>()->type;
}

struct WearingPoint {
    /// Null when nothing is worn there.
    const SkinData* skinData = nullptr;
    Transform* transform = nullptr;
    Renderer* meshRenderer = nullptr;
};

struct SkinWearerComponent : Component<SkinWearerComponent> {
    SeriarizableDictionary<const WearingPointType*, WearingPoint> equipSkinInfos;
};

/// A figure on its way out of the culture tank.
struct RagdollHumanComponent : Component<RagdollHumanComponent> {
    enum class State { fluid, spawn };

    Collider* colliderAgainstFluid = nullptr;
    Collider* centerCollider = nullptr;
    SkinnedRenderer* renderer = nullptr;
    Animator* animator = nullptr;

    State state = State::fluid;
    const MergeAbleCharacterType* humanType = nullptr;
};

/// A human who hangs from a balloon.
struct BalloonWorkerEffectComponent : Component<BalloonWorkerEffectComponent> {
    Collider* collider = nullptr;
    SkinnedRenderer* renderer = nullptr;
    VisibleHandler* visibleHandler = nullptr;
    bool hasDiamond = false;

    /// It has been over the merge area.
    bool viewed = false;
    /// The human that it brings.
    const Template* workerTemplate = nullptr;
};

struct WorkerComponentGroup : Group<WorkerComponentGroup, WorkerComponent> {};
struct HumanComponentGroup : Group<HumanComponentGroup, WorkerComponent, MergeAbleComponent, SkinWearerComponent> {};
struct MergeAbleComponentGroup : Group<MergeAbleComponentGroup, MergeAbleComponent> {};
struct RagdollHumanGroup : Group<RagdollHumanGroup, RagdollHumanComponent> {};
struct BalloonWorkerEffectGroup : Group<BalloonWorkerEffectGroup, BalloonWorkerEffectComponent> {};

}  // namespace stickworks
