/*
 * Turns the ring of floating figures around the water of each tank and supplies ragdoll figures on
 * request. A request names either a tank, whose box then draws the character, or the character
 * itself; both ways end in SpawnRagdollHuman, which takes a figure from the pool, dresses it and
 * announces it.
 */
#include "production/humangenerator/HumanCultureFluidSystem.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityManager.h"
#include "game/components/EffectComponents.h"
#include "game/components/HumanComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"

namespace stickworks {
namespace {

// Sets state, scale, layer, looks and colliders anew, since a pooled figure may come back from a
// flight that changed its state and layer and switched its centre collider off.
void SetupRagdollHuman(RagdollHumanComponent& ragdollHuman, const MergeAbleCharacterType& characterType) {
    ragdollHuman.humanType = &characterType;
    ragdollHuman.state = RagdollHumanComponent::State::fluid;
    ragdollHuman.owner->transform.SetLocalScale(ONE);
    ragdollHuman.renderer->Object().layer = characterType.template_->Prototype().layer;
    ragdollHuman.renderer->mesh = characterType.mesh;
    ragdollHuman.renderer->SetMaterial(characterType.material);
    ragdollHuman.centerCollider->SetEnabled(true);
    ragdollHuman.colliderAgainstFluid->SetEnabled(true);
}

}  // namespace

void HumanCultureFluidSystem::SetupEvents() {
    // Assigned rather than added as listeners, because the asker needs the figure that is
    // returned.
    gameEvent->onGetRagdollHuman = std::bind_front(&HumanCultureFluidSystem::GetRagdollHuman, this);
    gameEvent->onSpawnRagdollHuman = std::bind_front(&HumanCultureFluidSystem::SpawnRagdollHuman, this);
}

void HumanCultureFluidSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<HumanCultureFluidGroup>([&](HumanCultureFluidGroup& group) {
        Transform& ring = *group.data1->fluidHumansRenderingRoot;
        ring.RotateAround(group.data1->fluidWaterRoot->Position(), ring.Forward(),
                          Resources().floatingHumanMovePower * deltaTime);
    });
}

RagdollHumanComponent& HumanCultureFluidSystem::GetRagdollHuman(HumanCultureFluidComponent& parentFluid) {
    return SpawnRagdollHuman(*parentFluid.gachaBoxType->gachaData.Choose(Dice()));
}

RagdollHumanComponent& HumanCultureFluidSystem::SpawnRagdollHuman(const MergeAbleCharacterType& characterType) {
    Entity& entity = gameFunction->onSpawnEntityFromPool(Resources().floatingHumanTemplate);
    auto& figure = *entity.GetComponent<RagdollHumanComponent>();
    SetupRagdollHuman(figure, characterType);
    // Announced after the setup, so that listeners meet a figure that already has its type and
    // looks.
    gameEvent->onSpawnedEntity(entity);
    return figure;
}

}  // namespace stickworks
