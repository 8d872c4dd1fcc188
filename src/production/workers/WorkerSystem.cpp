/*
 * Brings humans from the pool into play, drops them onto the tray and cleans up after them when
 * they are removed. A spawn resets the body and state, places the human and then raises the spawn
 * event, whose handler here finishes the setup. One who falls stays in the Spawn state until his
 * collider meets the tray or the ground; that contact fixes him in place and announces him. The
 * limit on humans counts the reward queue as well as the field, so the queue has to be emptied
 * before its humans are made.
 */
#include "production/workers/WorkerSystem.h"

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ecs/EntityManager.h"
#include "framework/runtime/Listeners.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/HumanWorth.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "game/world/GameEnvironment.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

constexpr NameId fallingAnimHash = "Falling";
constexpr NameId groundingHash = "Grounding";

constexpr float FALL_SPEED = 30;
constexpr float INITIAL_STAMINA = 0.1f;
// Position is locked on x and z but free on y, and rotation is locked on all axes, so he lands
// right below the point where he started.
constexpr Constraints STRAIGHT_DOWN{.position{true, false, true}, .rotation{true, true, true}};

}  // namespace

void WorkerSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, &WorkerSystem::SetupWorkerComponent);
    gameEvent->onRemovedEntity.Add(this, &WorkerSystem::ResetWorkerComponent);
    gameEvent->onWorkerHold.Add(this, &WorkerSystem::WorkerSelect);
    gameEvent->onWorkerHoldEnd.Add(this, &WorkerSystem::WorkerFree);
    gameEvent->onMerged.Add(this, &WorkerSystem::RePutMergedWorker);
    gameEvent->onSpawnHumanAtPoint.Add(this, &WorkerSystem::OnSpawnHumanAtPoint);
    gameEvent->onAllWorkerInCurrentAreaAction.Add(this, &WorkerSystem::WorkersInCurrentArea_Clap);
    // Assigned where the others are added: this one returns the new human, so a single handler
    // answers the caller.
    gameEvent->onSpawnHuman = std::bind_front(&WorkerSystem::SpawnHuman, this);
    gameEvent->onAreaChangeEnd.Add(this, &WorkerSystem::SpawnHumansOnQueue);
    gameEvent->onBoughtPurchase.Add(this, &WorkerSystem::SpawnHumansOnQueue);
}

void WorkerSystem::OnUpdate(float deltaTime) {
    if (WorkerComponent* held = gameStat->selectedHumanInfo.worker) FollowFinger(*held, deltaTime);
    entityManager->Foreach<WorkerComponentGroup>([&](auto& group) { HumanWork(*group.data1, deltaTime); });
}

WorkerComponent& WorkerSystem::SpawnHuman(const Template* template_, bool isInitial, bool fallOnMergeArea) {
    if (!template_) template_ = Resources().humanDefaultTemplates;
    if (fallOnMergeArea && IsFull()) return Unmade(template_);
    WorkerComponent& worker = Spawn(template_, fallOnMergeArea ? FallStart() : Vector3(), fallOnMergeArea);
    // Has to follow Spawn, whose event fills stamina to the maximum; set any earlier, this value
    // would be overwritten.
    if (isInitial) worker.stamina = INITIAL_STAMINA;
    return worker;
}

void WorkerSystem::OnSpawnHumanAtPoint(const Template* template_, Vector3 position) {
    if (!IsFull()) Spawn(template_, position, true);
}

bool WorkerSystem::IsFull() const {
    const int onField = entityManager->Count<HumanComponentGroup>(
        [](const HumanComponentGroup& human) { return human.entity->sceneObject.IsActiveSelf(); });
    // Queued humans already claim their places: with 3 in the queue, ordinary spawns stop once the
    // active ones reach MOST_HUMANS - 3.
    return onField + CountOf(gameStat->bonusHumanSpawnQueue) >= MOST_HUMANS;
}

// Gives the caller a valid reference although nobody joins the field. The spawn event is not
// raised for him, and being inactive he is left out of the count in IsFull.
WorkerComponent& WorkerSystem::Unmade(const Template* template_) {
    Entity& entity = gameFunction->onSpawnEntityFromPool(template_);
    entity.sceneObject.SetActive(false);
    return *entity.GetComponent<WorkerComponent>();
}

void WorkerSystem::SpawnHumansOnQueue() {
    // The queue is swapped for an empty one before the first spawn. IsFull adds its length to the
    // field, so humans still listed there would take up the very places meant for them and could
    // be turned away.
    for (const MergeAbleCharacterType* type : std::exchange(gameStat->bonusHumanSpawnQueue, {})) {
        gameEvent->onSpawnHuman(type->template_, true, true);
    }
}

WorkerComponent& WorkerSystem::Spawn(const Template* template_, const Vector3& position, bool isFall) {
    Entity& entity = gameFunction->onSpawnEntityFromPool(template_);
    auto& worker = *entity.GetComponent<WorkerComponent>();
    ResetStateFromPoolingHuman(worker, isFall);
    entity.transform.SetPosition(position);
    // Raised last, when state, parent and position are set, so that listeners meet a human who is
    // already in place.
    gameEvent->onSpawnedEntity(entity);
    return worker;
}

Vector3 WorkerSystem::FallStart() const {
    // The tutorial's first human must be where its finger points: he hits the ground under the middle of the tray.
    const Vector3 middle = MergeSpot().Position();
    if (Saved().tutorialState < TutorialState::TwoAddHuman) return middle * CalculateSupportDatas::xz;

    const GameEnvironment& environment = *gameStat->gameEnvironment;
    return environment.GetRandomPosOnMergeSpotCollider() + UP * (middle.y + environment.humanSpawnPosY);
}

void WorkerSystem::ResetStateFromPoolingHuman(WorkerComponent& newHuman, bool isFall) {
    newHuman.animator->Play(isFall ? fallingAnimHash : idleAnimHash);
    // Spawn is the state that HumanFallImpacting waits for. One who does not fall starts in Stop,
    // so a touch of the tray cannot set off a landing.
    newHuman.state = isFall ? State::Spawn : State::Stop;

    RigidBody& body = *newHuman.rigidbody;
    body.SetKinematic(!isFall);
    body.SetConstraints(isFall ? STRAIGHT_DOWN : Constraints{});
    body.SetVelocity(isFall ? -UP * FALL_SPEED : Vector3());
    body.SetAngularVelocity({});

    Transform& transform = newHuman.owner->transform;
    transform.SetParent(&MergeSpot());
    transform.SetRotation(AngleAxis(Dice().Range(-180, 180), UP));
}

void WorkerSystem::SetupWorkerComponent(Entity& entity) {
    auto* worker = entity.GetComponent<WorkerComponent>();
    if (!worker) return;

    SetLayers(*worker, worker->targetPowerGenerator ? Layers::HUMAN : Layers::HUMAN_ON_MERGE_AREA);
    entity.transform.SetParent(&MergeSpot());
    entity.transform.SetLocalScale(ONE);
    worker->stamina = worker->maxStamina;
    worker->healEffectParticle->Object().SetActive(false);
    worker->healEffectShown = false;
    // He may have been highlighted when he went back to the pool.
    worker->renderer->materials.resize(1);
    worker->colliderListener->owner = &entity;
    // Assigned rather than added, because the same pooled human passes through here on each spawn.
    worker->colliderListener->onColliderEnter.Assign(this, &WorkerSystem::HumanFallImpacting);
    // His limbs only show; what the game takes from his hands is for things that stand beside him.
    worker->animator->poseOnlyInView = true;
}

// Also called directly by RePutMergedWorker, before the merged human takes the seat. A repeated
// call does no harm to the seats, since FreeSeat finds no generator the second time.
void WorkerSystem::ResetWorkerComponent(Entity& entity) {
    auto* worker = entity.GetComponent<WorkerComponent>();
    if (!worker) return;
    entity.transform.SetParent(&MergeSpot());
    FreeSeat(*worker);
}

void WorkerSystem::HumanFallImpacting(Entity* entity, Collider& hit) {
    auto& worker = *entity->GetComponent<WorkerComponent>();
    const std::string& tag = hit.Object().tag;
    // Contacts with other things, such as another human, leave him falling. After the first valid
    // one the state is no longer Spawn, so he lands once per fall.
    if (worker.state != State::Spawn || (tag != Tags::MERGE_AREA && tag != Tags::GROUND)) return;

    worker.animator->SetTrigger(groundingHash);
    worker.state = State::Stop;
    worker.rigidbody->SetKinematic(true);
    worker.rigidbody->SetConstraints({});
    SetLayers(worker, Layers::HUMAN_ON_MERGE_AREA);

    // In the tray's space even after hitting the ground, whose collider is as thick: either way he ends on the tray.
    Vector3 position = entity->transform.LocalPosition();
    // Half the collider's height above the tray's origin: a collider 0.2 high gives a local y of
    // 0.1.
    position.y = hit.WorldBounds().size.y / 2;
    entity->transform.SetLocalPosition(position);
    gameEvent->onHumanSpawned(worker);
}

void WorkerSystem::SetLayers(WorkerComponent& worker, Layer layer) {
    worker.owner->sceneObject.layer = layer;
    worker.renderer->Object().layer = layer;
    worker.healEffectParticle->Object().layer = layer;
}

void WorkerSystem::FreeSeat(WorkerComponent& worker) {
    // Clears both ends of the link, the human's generator and the generator's entry for him. The
    // entry becomes null instead of being erased, so the other workers keep their seat numbers,
    // which also index humanWorkPoints.
    if (PowerGeneratorComponent* generator = std::exchange(worker.targetPowerGenerator, nullptr)) {
        std::ranges::replace(generator->workers, &worker, nullptr);
    }
}

Transform& WorkerSystem::MergeSpot() const {
    return gameStat->gameEnvironment->MergeSpot();
}

}  // namespace stickworks
