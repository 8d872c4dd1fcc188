/*
 * Helpers shared by the UI managers for pooled effects, diamond flights and screen points.
 */
#include "ui/frame/AUISystemSubManager.h"

#include "engine/render/Camera.h"
#include "game/state/GameStat.h"
#include "game/systems/GameFunction.h"
#include "ui/frame/FlyingDiamonds.h"

namespace stickworks {

Entity& AUISystemSubManager::SpawnEffect(const Template* template_, Transform& parent) const {
    Entity& effect = gameFunction->onSpawnEntityFromPool(template_);
    effect.transform.SetParent(&parent, Keep::LocalPose);
    return effect;
}

// Unlike SpawnEffect, this also announces the effect, so the caller must not do so again.
void AUISystemSubManager::SpawnGetDiamondEffect(int amount, Transform& parent, const Vector3& from,
                                                const Vector3& to) const {
    FlyingDiamonds{amount, from, to}.Spawn(*gameFunction, *gameEvent, parent);
}

Vector3 AUISystemSubManager::ScreenPointOf(const Vector3& position) const {
    // Going through Vector2 drops the depth, which leaves z at 0.
    return {Vector2(gameStat->currentCamera->WorldToScreen(position)), 0};
}

}  // namespace stickworks
