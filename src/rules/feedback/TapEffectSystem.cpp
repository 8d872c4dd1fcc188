/*
 * A touch takes a ring from the pool, places it before the effect camera and announces it as
 * spawned. From then on each update advances its progress and hands the eased value to the shader.
 */
#include "rules/feedback/TapEffectSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityManager.h"
#include "game/components/EffectComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "ui/MainGameCanvasItems.h"

namespace stickworks {
namespace {

constexpr NameId AnimationTimeParam = "_AnimateTime";

}  // namespace

void TapEffectSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Add(this, &TapEffectSystem::TapEffectActivate);
}

void TapEffectSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<TapEffectComponentGroup>([deltaTime](auto& group) {
        TapEffectComponent& effect = *group.data1;
        effect.proceed += Resources().tapEffectSpeedPower * deltaTime;
        effect.tapEffectImage->properties.Set(AnimationTimeParam, Resources().easeOut.Evaluate(effect.proceed));
    });
}

void TapEffectSystem::TapEffectActivate(Vector3 touchPos) {
    if (!gameStat->playable) return;
    const Camera& camera = *mainGameCanvasItems.tapEffectRenderCamera;
    Entity& effect = gameFunction->onSpawnEntityFromPool(Resources().tapEffectTemplate);
    effect.transform.SetParent(&camera.GetTransform());
    // The distance to the camera is added to the touch as its depth.
    effect.transform.SetPosition(camera.ScreenToWorld(touchPos + FORWARD * Resources().tapEffectDistanceToCamera));
    effect.transform.SetLocalRotation({});
    // A ring from the pool may still hold the progress of its last use, so it starts again from
    // zero before it is announced.
    effect.GetComponent<TapEffectComponent>()->proceed = 0;
    gameEvent->onSpawnedEntity(effect);
}

}  // namespace stickworks
