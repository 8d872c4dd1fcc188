/*
 * Takes a diamond effect from the pool, fills it in and announces it.
 */
#include "ui/frame/FlyingDiamonds.h"

#include "game/components/EffectComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"

namespace stickworks {

void FlyingDiamonds::Spawn(const GameFunction& gameFunction, const GameEvent& gameEvent, Transform& parent) const {
    Entity& entity = gameFunction.onSpawnEntityFromPool(Resources().getDiamondEffectTemplate);
    entity.transform.SetParent(&parent, Keep::LocalPose);
    auto& effect = *entity.GetComponent<GetDiamondEffectComponent>();
    effect.amount = amount;
    // Reset because a pooled effect may still carry the time of its last flight.
    effect.movementTimeCount = 0;
    effect.startPosition = from;
    effect.endPosition = to;
    effect.transform->SetPosition(from);
    // Comes last, so that listeners get the effect with its amount and path set.
    gameEvent.onSpawnedEntity(entity);
}

}  // namespace stickworks
