/*
 * The button handler looks for a pair, and both it and the event for an animated merge lead to the
 * same slide. The slide is a coroutine spread over several frames, and it ends by raising
 * onAutoMerge.
 */
#include "rules/merging/AutoMergeManager.h"

#include "engine/core/Log.h"
#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"

namespace stickworks {
namespace {

constexpr float SLIDE_TIME = 0.4f;

}  // namespace

void AutoMergeManager::SetupEvent() {
    gameEvent->onAutoMergeButtonPushed.Add(this, &AutoMergeManager::AutoMerge);
    gameEvent->onAnimatedMerge.Add(this, &AutoMergeManager::AnimatedMerge);
}

void AutoMergeManager::AutoMerge() {
    const std::vector<HumanComponentGroup*> humans = gameStat->GetMergeableFreeHuman();
    // The order of this list decides: with one free human of the first type and three of the
    // second, two of the second merge. One push starts one merge at most.
    for (const MergeAbleCharacterType* type : Resources().stickManMergeAbleTypes) {
        MergeAbleComponent* first = nullptr;
        for (const HumanComponentGroup* human : humans) {
            if (human->data2->type != type) continue;
            if (first) return AnimatedMerge(*first, *human->data2);
            first = human->data2;
        }
    }
}

void AutoMergeManager::AnimatedMerge(MergeAbleComponent& selectedCharacter, MergeAbleComponent& targetCharacter) {
    if (selectedCharacter.type != targetCharacter.type) return Log::Error("Types are not same !");
    for (const MergeAbleComponent* human : {&selectedCharacter, &targetCharacter}) {
        human->owner->GetComponent<WorkerComponent>()->state = WorkerComponent::State::Effect;
    }
    StartTween(AutoMergeEffectIE(&selectedCharacter, &targetCharacter));
}

Routine AutoMergeManager::AutoMergeEffectIE(MergeAbleComponent* moving, MergeAbleComponent* target) {
    Transform& transform = moving->owner->transform;
    const Vector3 start = transform.Position();
    co_await TweenSystem::Tween(SLIDE_TIME, [&](float fraction) {
        // The target's position is read at every step, so the slide follows a target that moves.
        transform.SetPosition(Lerp(start, target->owner->transform.Position(), Resources().easeOut.Evaluate(fraction)));
    });
    gameEvent->onAutoMerge(*moving, *target);
}

}  // namespace stickworks
