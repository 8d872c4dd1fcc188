/*
 * A merge spawns the next type, gives it the second human's pose, shows an effect there, and then
 * hides and removes the two old humans. The listeners of onMerged are told before the removal is
 * announced. Separately, lifting a worker marks it as ready to merge if the game state allows it.
 */
#include "rules/merging/MergeSystem.h"

#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"

namespace stickworks {

void MergeSystem::SetupEvents() {
    gameEvent->onWorkerHold.Add(this, &MergeSystem::SelectMergeAbleCharacter);
    gameEvent->onAutoMerge.Add(this, &MergeSystem::Merge);
}

void MergeSystem::SelectMergeAbleCharacter(WorkerComponent& worker) {
    if (gameStat->IsHumanMergeable(worker)) worker.owner->GetComponent<MergeAbleComponent>()->mergeAble = true;
}

void MergeSystem::Merge(MergeAbleComponent& character1, MergeAbleComponent& character2) {
    if (!gameStat->IsHumanMergeable(character1)) return;
    Entity& moved = *character1.owner;
    Entity& partner = *character2.owner;

    // Relies on there being a next type, so a human of the last one must not get this far.
    const Template* next = Resources().GetNextLevelOfStickMan(character1.type)->template_;
    Entity& merged = *gameEvent->onSpawnHuman(next, HumanSpawn::RESTED, HumanSpawn::PLACED).owner;
    merged.transform.SetPose(partner.transform.Position(), partner.transform.Rotation());
    // The scale comes from the prototype, so nothing is inherited from the old humans.
    merged.transform.SetLocalScale(next->Prototype().transform.LocalScale());

    Entity& effect = gameFunction->onSpawnEntityFromPool(Resources().mergeEffectTemplate);
    effect.transform.SetPosition(merged.transform.Position());
    gameEvent->onSpawnedEntity(effect);

    // Hidden first, so that whoever counts or saves the humans now finds one in the place of two.
    moved.sceneObject.SetActive(false);
    partner.sceneObject.SetActive(false);
    gameEvent->onMerged(merged, character1, character2);
    gameEvent->onRemovedEntity(moved);
    gameEvent->onRemovedEntity(partner);
}

}  // namespace stickworks
