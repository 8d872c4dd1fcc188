/*
 * Sends balloons with a human across the tray and turns a tap on one into a rewarded
 * advertisement. A balloon comes from the timer in OnUpdate or from a level-up, and both go
 * through SpawnBalloonWorkerEffect, which fits out a pooled entity. Iterate then moves it and
 * makes it tappable over the tray. It ends in Reward, after the advertisement, or in
 * OnBecameInvisible, once it has been over the tray and left the view.
 */
#include "production/balloons/BalloonWorkerEffectSystem.h"

#include <numeric>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widget.h"
#include "framework/ecs/EntityManager.h"
#include "framework/runtime/Listeners.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "game/world/GameEnvironment.h"
#include "services/AdMediationManager.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/FlyingDiamonds.h"

namespace stickworks {
namespace {

constexpr float movementSpeed = 0.65f;
/// From the tray up to a balloon.
constexpr Vector3 effectOffset{0, 4.5f, 0};
/// The chances of a human who is so many levels below the best.
constexpr std::array weight{10, 20, 30, 40};
constexpr int totalWeight = std::accumulate(weight.begin(), weight.end(), 0);

const BalloonWorkerEffectSystemResources& Tuning() {
    return Resources().systemResources_BalloonWorkerEffect;
}

// Walks down the table until the number fits: 35 loses 10 and then 20, and the 5 that remains is
// below 30, so the result is 2. The number has to be below the total, or the walk would leave the
// table.
int DrawLevelsBelowBest() {
    int levels = 0;
    for (int drawn = Dice().Integer(0, totalWeight); drawn >= weight[levels]; ++levels) drawn -= weight[levels];
    return levels;
}

}  // namespace

void BalloonWorkerEffectSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Add(this, &BalloonWorkerEffectSystem::OnOneTouchBegin);
    gameEvent->onHumanLevelup.Add(this, &BalloonWorkerEffectSystem::OnHumanLevelup);
}

void BalloonWorkerEffectSystem::SetupAfterLoadSaveData() {
    gameStat->currentMaxHumanLevelOnField = entityManager->Max<MergeAbleComponentGroup>(
        [this](const auto& human) { return gameStat->CheckMaxHumanLevel(human); });
}

void BalloonWorkerEffectSystem::OnUpdate(float deltaTime) {
    // The balloons move first, so one that the timer spawns below keeps its starting place until
    // the next update.
    entityManager->Foreach<BalloonWorkerEffectGroup>([&](auto& group) { Iterate(*group.data1, deltaTime); });
    CheckEffectSpawnInterval(deltaTime);
}

void BalloonWorkerEffectSystem::OnHumanLevelup() {
    const int best = gameStat->currentMaxHumanLevelOnField;
    if (!AdMediationManager::Instance().IsRewardedAdReady() || best < Tuning().spawnLevel) return;
    SpawnBalloonWorkerEffect(*Resources().stickManTypes[best - 1], /*hasDiamond=*/false);
    // Starts the period anew, so that the timer does not send another balloon right behind this
    // one.
    spawnEffectTimeCount = 0;
}

void BalloonWorkerEffectSystem::CheckEffectSpawnInterval(float deltaTime) {
    if (!AdMediationManager::Instance().IsRewardedAdReady()) return;
    spawnEffectTimeCount += deltaTime;
    const int best = std::min(gameStat->currentMaxHumanLevelOnField, gameStat->currentMaxHumanLevelMergeable);
    // The level has to be at least 5, above the largest draw of 3. A level that is too low does
    // not reset the time, so once the period is over a balloon comes as soon as the level is
    // reached.
    if (spawnEffectTimeCount < Tuning().spawnEffectPeriod || best <= CountOf(weight)) return;

    spawnEffectTimeCount = 0;
    const int levelsBelow = DrawLevelsBelowBest();
    // The draw has to be 3, which has a weight of 40 out of 100.
    const bool hasDiamond = Saved().loopData.loopCount > 0 && levelsBelow == CountOf(weight) - 1;
    SpawnBalloonWorkerEffect(*Resources().stickManTypes[best - levelsBelow], hasDiamond);
}

void BalloonWorkerEffectSystem::SpawnBalloonWorkerEffect(const MergeAbleCharacterType& type, bool hasDiamond) {
    Entity& entity = gameFunction->onSpawnEntityFromPool(hasDiamond ? Tuning().balloonDiamondWorkerTemplate
                                                                    : Tuning().balloonWorkerTemplate);
    auto& balloon = *entity.GetComponent<BalloonWorkerEffectComponent>();
    balloon.renderer->mesh = type.mesh;
    balloon.renderer->SetMaterial(type.material);
    balloon.workerTemplate = type.template_;
    // A pooled entity may have flown before, so it is marked as not yet seen, and it cannot be
    // tapped until Iterate finds it over the tray.
    balloon.viewed = false;
    balloon.collider->SetEnabled(false);
    balloon.visibleHandler->entity = &entity;
    balloon.visibleHandler->onBecameInvisible.Assign(this, &BalloonWorkerEffectSystem::OnBecameInvisible);
    entity.transform.SetParent(&gameStat->gameEnvironment->MergeSpot(), Keep::LocalPose);
    // Comes after SetParent: the start is a world position, and a new parent with the local pose
    // kept would shift it.
    entity.transform.SetPosition(StartPosition());
    gameEvent->onSpawnedEntity(entity);
}

// Well off the right of the screen. The camera is the tray's own, also while the player looks at the planet map.
Vector3 BalloonWorkerEffectSystem::StartPosition() const {
    const Camera& camera = *gameStat->mainCamera;
    const Vector2 screen = Engine::Current().ScreenSize();
    const Vector3 right(2 * screen.x, screen.y / 2, camera.GetTransform().Position().z);
    Vector3 position = gameStat->gameEnvironment->MergeSpot().Position() + effectOffset;
    // Only x is taken from the camera, at two screen widths from the left edge; y and z stay those
    // of the merge spot plus the offset.
    position.x = camera.ScreenToWorld(right).x;
    return position;
}

void BalloonWorkerEffectSystem::Iterate(BalloonWorkerEffectComponent& balloon, float deltaTime) const {
    Transform& transform = balloon.owner->transform;
    transform.SetLocalPosition(transform.LocalPosition() + RIGHT * (movementSpeed * deltaTime));
    const float trayWidth = gameStat->gameEnvironment->mergeSpotCollider->WorldBounds().size.x;
    // x is measured from the merge spot, the parent: with a tray 6 wide, inside means between -3
    // and 3.
    const bool inside = std::abs(transform.LocalPosition().x) < trayWidth / 2;
    balloon.collider->SetEnabled(inside);
    if (inside) balloon.viewed = true;
}

void BalloonWorkerEffectSystem::OnBecameInvisible(Entity* entity) const {
    // It starts off the screen, so a signal from before it reached the tray must not remove it.
    if (entity->GetComponent<BalloonWorkerEffectComponent>()->viewed) gameEvent->onRemovedEntity(*entity);
}

void BalloonWorkerEffectSystem::OnOneTouchBegin(Vector3 touchPos) {
    if (!gameStat->playable || gameStat->selectedHumanInfo.worker) return;
    const Camera& camera = *gameStat->currentCamera;
    const RaycastHit hit = camera.GetScene().Service<PhysicsWorld>().Raycast(
        camera.ScreenToRay(touchPos), Tuning().maxDistance, Tuning().balloonWorkerLayer);
    const auto* balloon = ColliderTriggerListener::ComponentBehind<BalloonWorkerEffectComponent>(hit.collider);
    if (!balloon) return;
    gameEvent->onPlayRewardAd([this, balloon] { Reward(*balloon); }, RewardAdsType::AddHuman_Balloon);
    gameEvent->onVribrate(HapticsType::Light);
}

void BalloonWorkerEffectSystem::Reward(const BalloonWorkerEffectComponent& balloon) const {
    const Vector3 position = balloon.owner->transform.Position();
    gameEvent->onSpawnHumanAtPoint(balloon.workerTemplate, position);
    // Cleared before the removal, since vanishing could otherwise call OnBecameInvisible and
    // remove the entity a second time.
    balloon.visibleHandler->onBecameInvisible.Clear();
    if (balloon.hasDiamond) PayDiamond(position);
    gameEvent->onRemovedEntity(*balloon.owner);
}

void BalloonWorkerEffectSystem::PayDiamond(const Vector3& position) const {
    // The flight runs on the canvas, so the balloon's world position is turned into a screen
    // position first.
    const FlyingDiamonds diamond{.amount = 1,
                                 .from = {Vector2(gameStat->currentCamera->WorldToScreen(position)), 0},
                                 .to = mainGameCanvasItems.loopDiamondUIParent->GetTransform().Position()};
    gameEvent->onGetLoopDiamond(diamond.amount, /*playCallBack=*/false);
    diamond.Spawn(*gameFunction, *gameEvent, mainGameCanvasItems.GetTransform());
}

}  // namespace stickworks
