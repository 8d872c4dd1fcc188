#include "ui/frame/AUISystemSubManager.h"

#include "engine/render/Camera.h"
#include "game/components/EffectComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"

namespace stickworks {

Entity& AUISystemSubManager::SpawnEffect(const Template* template_, Transform& parent) const {
    Entity& effect = gameFunction->onSpawnEntityFromPool(template_);
    effect.transform.SetParent(&parent, Keep::LocalPose);
    return effect;
}

void AUISystemSubManager::SpawnGetDiamondEffect(int amount, Transform& parent, const Vector3& from,
                                                const Vector3& to) const {
    Entity& entity = SpawnEffect(Resources().getDiamondEffectTemplate, parent);
    auto& effect = *entity.GetComponent<GetDiamondEffectComponent>();
    effect.amount = amount;
    effect.movementTimeCount = 0;
    effect.startPosition = from;
    effect.endPosition = to;
    effect.transform->SetPosition(from);
    gameEvent->onSpawnedEntity(entity);
}

Vector3 AUISystemSubManager::ScreenPointOf(const Vector3& position) const {
    return {Vector2(gameStat->currentCamera->WorldToScreen(position)), 0};
}

}  // namespace stickworks
