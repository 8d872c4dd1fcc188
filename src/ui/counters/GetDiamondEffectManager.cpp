/*
 * Moves each flying diamond every frame; on arrival it raises the gain and then the removal of its
 * entity. The flight's state lives in the component, so the manager keeps none.
 */
#include "ui/counters/GetDiamondEffectManager.h"

#include "framework/ecs/EntityManager.h"
#include "game/components/EffectComponents.h"
#include "game/state/GameEvent.h"
#include "ui/frame/Motion.h"

namespace stickworks {

void GetDiamondEffectManager::OnUpdate(float deltaTime) {
    entityManager->Foreach<GetDiamondEffectGroup>([&](GetDiamondEffectGroup& group) {
        GetDiamondEffectComponent& effect = *group.data1;
        const float progress = FlyIcon(*effect.transform, effect.startPosition, effect.endPosition,
                                       effect.movementTimeCount, effect.movementPeriod, deltaTime);
        if (progress < 1) return;
        // Comes before the removal, as the amount is read from the entity's own component.
        gameEvent->onChangeCurrentLoopDiamond(effect.amount);
        gameEvent->onRemovedEntity(*effect.owner);
    });
}

}  // namespace stickworks
