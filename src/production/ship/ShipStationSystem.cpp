/*
 * Moves one ship per station through three states that OnUpdate switches on: Start along
 * startSpline, Wait while batteries fly aboard, and End along endSpline, after which SpawnShip
 * puts the next ship at the start. Batteries come in by event instead: OnBroughtBattery turns
 * those that fit into pieces in stackEffectQueue, and UpdateStackEffectMovement hands landed
 * pieces to ship.batteries. The ship's currentAmount counts pieces from takeoff, its batteries
 * list from landing, and the ship leaves when the list reaches fillAmount. The unlock level in
 * LargeMachineComponent bounds which kinds may come.
 */
#include "production/ship/ShipStationSystem.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Image.h"
#include "framework/ecs/EntityManager.h"
#include "framework/runtime/SplineMeshComponent.h"
#include "framework/util/Lists.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "production/stations/BatterySpread.h"

namespace stickworks {
namespace {

constexpr NameId shipBoardActivateHash = "Activate";
/// How far short of a path's end a ship stops.
constexpr float distanceOffset = 0.01f;
/// The seconds and the lift of a battery's flight into the cargo.
constexpr float effectPeriod = 0.5f;
// Lifts the curve's control point, not its top: a quadratic Bezier rises half as far at its
// middle, so a battery halfway along is 1.5 above the straight line.
constexpr Vector3 effectHeight{0, 3, 0};
constexpr float HUMAN_LOOKPOSITION_Y = -0.509f;

const ShipStationSystemResources& ShipResources() {
    return Resources().systemResources_ShipStation;
}

int LastShipKind() {
    return CountOf(ShipResources().shipTemplates) - 1;
}

/// Any unlocked kind but the one that has just left, unless that is the only one.
int NextShipKind(int unlockLevel, int prevShipIndex) {
    // With a single kind unlocked, the draw below would have an empty range.
    if (unlockLevel == 0) return prevShipIndex;
    // The upper bound is left out of the draw, and results from the previous index upward shift by
    // one to skip it. At unlockLevel 3 after kind 1, the draws 0, 1 and 2 give kinds 0, 2 and 3.
    const int drawn = Dice().Integer(0, unlockLevel);
    return drawn < prevShipIndex ? drawn : drawn + 1;
}

// Level 2 shows pictures 0 to 2. Pictures already showing are skipped, so that a later unlock does
// not replay their animation.
void RenewShipUnlockBoard(const ShipStationComponent& station, int unlockLevel) {
    for (const auto& element : station.statusBoardElements | std::views::take(unlockLevel + 1)) {
        SceneObject& picture = element.spriteRenderer->Object();
        if (picture.IsActiveSelf()) continue;
        picture.SetActive(true);
        element.animator->Play(shipBoardActivateHash);
    }
}

void RenewShipBoardLight(const ShipStationComponent& station, int targetIndex) {
    for (int i = 0; i < CountOf(station.statusBoardElements); ++i) {
        station.statusBoardElements[i].backGroundLightRenderer->Object().SetActive(i == targetIndex);
    }
}

/// An arriving ship slows evenly from its top speed to a stop over the path's length; a leaving one does the reverse.
void SetCourse(ShipComponent& ship, ShipMovementStata movement, const SplineMeshComponent& path) {
    ship.currentMovement = movement;
    // Speed changes evenly between 0 and maxSpeed, so its mean is half of maxSpeed. A path of 20
    // at a maxSpeed of 4 takes 10 seconds, with an acceleration of -0.4 on arrival and 0.4 on
    // leaving.
    ship.movementPeriod = 2 * path.totalDistance / ship.maxSpeed;
    ship.acceleration = (movement == ShipMovementStata::Start ? -ship.maxSpeed : ship.maxSpeed) / ship.movementPeriod;
    ship.movementTimeCount = 0;
    ship.currentDistance = 0;
}

/// A ship's bow is at its -x.
void PlaceOnPath(const ShipComponent& ship, const SplineMeshComponent& path, float distance) {
    // A distance summed frame by frame can run past the end after a long frame, and an arriving
    // ship is finally placed at totalDistance itself; both are held just short of the end.
    const NodePoint point = path.GetPoint(std::min(distance, path.totalDistance - distanceOffset));
    ship.owner->transform.SetPose(point.position, point.rotation * AngleAxis(90, UP));
}

/// Column by column, then row by row, then layer by layer. Gives the cell's place in the world.
Vector3 TakeNextCell(ShipComponent& ship) {
    // The wrap waits for the next call, so columnLevel may stand one past the last column in
    // between. With 2 columns and 2 rows, the cells as (row, layer, column) run (0,0,0), (0,0,1),
    // (1,0,0), (1,0,1), (0,1,0). Layers have no limit here; the check against fillAmount in
    // OnBroughtBattery bounds them.
    if (ship.columnLevel >= ship.maxColumnNumbers) {
        ship.columnLevel = 0;
        ++ship.rowLevel;
    }
    if (ship.rowLevel >= ship.maxRowNumbers) {
        ship.rowLevel = 0;
        ++ship.heightLevel;
    }
    const ShipStationSystemResources& resources = ShipResources();
    const Vector3 cellSize{resources.stackEffectLength, resources.stackEffectHeight, resources.stackEffectWidth};
    return ship.stackRoot->TransformPoint(cellSize * Vector3(ship.rowLevel, ship.heightLevel, ship.columnLevel++));
}

}  // namespace

void ShipStationSystem::SetupEvents() {
    gameEvent->onBroughtBattery.Add(this, &ShipStationSystem::OnBroughtBattery);
    gameEvent->onGeneratorUnlock.Add(this, &ShipStationSystem::NextShipUnlock);
}

void ShipStationSystem::OnUpdate(float deltaTime) {
    // Every station must have a currentShip by the first update; SetupFromSaveData spawns it. A
    // state changed by one of these calls is acted on in the next update.
    entityManager->Foreach<ShipStationGroup>([&](ShipStationGroup& group) {
        switch (group.data1->currentShip->currentMovement) {
            case ShipMovementStata::Start: return UpdateShipStartMovement(group, deltaTime);
            case ShipMovementStata::Wait: return UpdateStackEffectMovement(group, deltaTime);
            case ShipMovementStata::End: return UpdateShipEndMovement(group, deltaTime);
        }
    });
}

std::shared_ptr<ILargeMachineSaveData> ShipStationSystem::CreateInitSaveData(LargeMachineComponent&) {
    auto record = std::make_shared<SaveData_ShipStation>();
    for (const ShipType* kind : ShipResources().shipTemplates) record->fireCounter.Add(kind->typeName, 0);
    return record;
}

// The cargo is not recorded, so a ship that was partly loaded is replaced by an empty one on the
// next run.
std::shared_ptr<ILargeMachineSaveData> ShipStationSystem::SetInfoToSaveData(LargeMachineComponent& largeMachine) {
    auto record = std::make_shared<SaveData_ShipStation>();
    record->fireCounter = largeMachine.fireCounter;
    record->unlockLevel = largeMachine.machineSpawnLevel;
    return record;
}

void ShipStationSystem::LoadFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) {
    const auto& saved = static_cast<const SaveData_ShipStation&>(record);
    largeMachine.fireCounter = saved.fireCounter;
    // The level is used as an index into shipTemplates, so a saved value beyond the present kinds
    // is brought back to the last one.
    largeMachine.machineSpawnLevel = std::clamp(saved.unlockLevel, 0, LastShipKind());
}

void ShipStationSystem::SetupFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData&) {
    auto& station = *largeMachine.owner->GetComponent<ShipStationComponent>();
    const int level = largeMachine.machineSpawnLevel;
    // Until all kinds are unlocked, a run starts with the newest one. With four kinds, level 2
    // gives kind 2, while level 3 draws from 0 to 3.
    SpawnShip(station, level == LastShipKind() ? Dice().Integer(0, level + 1) : level);
    RenewShipUnlockBoard(station, level);
}

void ShipStationSystem::SpawnShip(ShipStationComponent& station, int kindIndex) {
    Entity& entity = gameFunction->onSpawnEntityFromPool(ShipResources().shipTemplates[kindIndex]->template_);
    auto& ship = *entity.GetComponent<ShipComponent>();
    // A pooled ship keeps the counters of its last trip, so they start over here. Its batteries
    // list was already emptied at the end of that trip.
    ship.currentAmount = ship.heightLevel = ship.columnLevel = ship.rowLevel = 0;
    ship.screwObject->SetActive(true);
    SetCourse(ship, ShipMovementStata::Start, *station.startSpline);
    PlaceOnPath(ship, *station.startSpline, 0);
    station.currentShip = &ship;
    gameEvent->onSpawnedEntity(entity);
    RenewShipBoardLight(station, kindIndex);
}

void ShipStationSystem::NextShipUnlock(ObjectLockComponent& unlockedObject) {
    entityManager->Foreach<ShipStationGroup>([&](ShipStationGroup& group) { CheckUnlock(group, unlockedObject); });
}

void ShipStationSystem::CheckUnlock(ShipStationGroup& group, const ObjectLockComponent& unlockedObject) {
    LargeMachineComponent& largeMachine = *group.data2;
    const int kind = IndexOf(group.data1->nextShipUnlockInfo, unlockedObject.owner->sceneObject.Get<EntityComponent>());
    // Kinds unlock strictly in order: at level 1 only the entry at index 2 counts, and any other
    // unlocked object is ignored. Entry 0 never matches, as the first kind is available from the
    // start.
    if (kind != largeMachine.machineSpawnLevel + 1 || kind > LastShipKind()) return;

    // The new level must be set before Save, because the record is filled from it. The ship at the
    // quay stays; the new kind joins the draw for the next one.
    largeMachine.machineSpawnLevel = kind;
    Save(largeMachine);
    gameEvent->onLargeMachineUpgraded(largeMachine, kind);
    RenewShipUnlockBoard(*group.data1, kind);
}

void ShipStationSystem::OnBroughtBattery(Entity& stationEntity, Entity& batteryEntity) {
    auto* station = stationEntity.GetComponent<ShipStationComponent>();
    auto* battery = batteryEntity.GetComponent<BatteryComponent>();
    if (!station || !battery) return;

    const ShipComponent& ship = *station->currentShip;
    const bool loading = ship.currentMovement == ShipMovementStata::Wait;
    if (!loading && gameStat->IsVisible(batteryEntity.transform.Position())) {
        // Off the end of the belt onto the quay, and gone as it lands: a throw up from the quay's edge would fly out
        // over the water, at a ship that is not there.
        BatteryHopAside(*battery);
        StartTween(ShrinkThrownBattery(battery, SPENT_BATTERY_SHRINKS_AFTER));
        return;
    }

    // Out of sight, a battery that comes while no ship is loading is just removed. So is one that
    // comes when the last free cell is already claimed by a battery still in flight.
    gameEvent->onRemovedEntity(batteryEntity);
    if (loading && ship.currentAmount < ship.fillAmount) ThrowOnBoard(*station, batteryEntity.transform);
}

void ShipStationSystem::ThrowOnBoard(ShipStationComponent& station, const Transform& battery) {
    ShipComponent& ship = *station.currentShip;
    Entity& entity = gameFunction->onSpawnEntityFromPool(ShipResources().stackBatteryTemplate);
    entity.transform.SetLocalScale(ShipResources().stackEffectInitScale);
    entity.transform.SetPose(battery.Position(), battery.Rotation());
    // Counted at takeoff, not on landing, so that batteries arriving during the flight cannot
    // claim more cells than fillAmount.
    ++ship.currentAmount;

    auto& piece = *entity.GetComponent<StackComponent>();
    piece.timeCount = 0;
    piece.startPosition = battery.Position();
    // The target is a fixed place in the world. It stays right because the ship lies still until
    // every piece has landed.
    piece.endPosition = TakeNextCell(ship);
    piece.middlePosition = (piece.startPosition + piece.endPosition) / 2.f + effectHeight;
    piece.startRotation = battery.Rotation();
    piece.endRotation = ship.stackRoot->Rotation();
    station.stackEffectQueue.push_back(&piece);
    gameEvent->onSpawnedEntity(entity);
}

void ShipStationSystem::UpdateShipStartMovement(ShipStationGroup& group, float deltaTime) {
    ShipComponent& ship = *group.data1->currentShip;
    const SplineMeshComponent& path = *group.data1->startSpline;
    ship.movementTimeCount += deltaTime;
    if (ship.movementTimeCount <= ship.movementPeriod) {
        ship.currentDistance += (ship.maxSpeed + ship.movementTimeCount * ship.acceleration) * deltaTime;
        return PlaceOnPath(ship, path, ship.currentDistance);
    }

    // Summing the speed at the end of each step falls a little short while slowing: on a path of
    // 20 at speed 4, steps of 0.5 seconds add up to 19. This closes the gap.
    PlaceOnPath(ship, path, path.totalDistance);
    ship.currentMovement = ShipMovementStata::Wait;
    ship.screwObject->SetActive(false);
    gameEvent->onAllWorkerInCurrentAreaAction(*group.data2, {}, false);
    gameEvent->onShipStopped(*group.entity, *ship.owner);
    if (!std::exchange(isInitial, false)) gameEvent->onShipBroughtScrew(ship);
}

void ShipStationSystem::UpdateStackEffectMovement(ShipStationGroup& group, float deltaTime) {
    ShipComponent& ship = *group.data1->currentShip;
    std::vector<StackComponent*>& queue = group.data1->stackEffectQueue;
    // Runs backward so that erasing a landed piece does not make the loop skip another.
    for (int i = CountOf(queue) - 1; i >= 0; --i) {
        StackComponent& piece = *queue[i];
        piece.timeCount += deltaTime;
        const float share = Clamp01(piece.timeCount / effectPeriod);
        piece.owner->transform.SetPose(
            QuadraticBezier(piece.startPosition, piece.middlePosition, piece.endPosition, share),
            Lerp(piece.startRotation, piece.endRotation, share));
        if (share < 1) continue;

        // From here on the piece moves with the ship instead of staying at its place in the world.
        piece.owner->transform.SetParent(ship.stackRoot);
        ship.batteries.push_back(&piece);
        queue.erase(queue.begin() + i);
    }
    // Takeoffs stop at fillAmount, so the count meets it exactly, and by then the queue is empty
    // and no piece is left behind in the air.
    if (CountOf(ship.batteries) == ship.fillAmount) Depart(group);
}

void ShipStationSystem::Depart(ShipStationGroup& group) {
    ShipComponent& ship = *group.data1->currentShip;
    LargeMachineComponent& largeMachine = *group.data2;
    const Vector3 position = ship.owner->transform.Position();
    SetCourse(ship, ShipMovementStata::End, *group.data1->endSpline);

    Entity& coins = gameFunction->onSpawnEntityFromPool(ShipResources().coinSpreadEffect_Ship);
    coins.transform.SetPosition(position);
    gameEvent->onSpawnedEntity(coins);
    // Only the last kind in the list raises this event with true and a place to look at; each
    // arrival raises it with false.
    if (ship.shipType == ShipResources().shipTemplates.back()) {
        gameEvent->onAllWorkerInCurrentAreaAction(largeMachine, {position.x, HUMAN_LOOKPOSITION_Y, position.z}, true);
    }

    CountFire(largeMachine, ship.shipType->typeName);
    Save(largeMachine);
    gameEvent->onShipStarted(*group.entity, *ship.owner);
}

void ShipStationSystem::UpdateShipEndMovement(ShipStationGroup& group, float deltaTime) {
    ShipComponent& ship = *group.data1->currentShip;
    ship.movementTimeCount += deltaTime;
    if (ship.movementTimeCount < ship.movementPeriod) {
        ship.currentDistance += ship.movementTimeCount * ship.acceleration * deltaTime;
        return PlaceOnPath(ship, *group.data1->endSpline, ship.currentDistance);
    }

    // Pieces are pooled apart from the ship, so they are detached before both go back. The
    // exchange also leaves the list empty for the ship's next use, on which the count in
    // UpdateStackEffectMovement relies.
    for (const StackComponent* piece : std::exchange(ship.batteries, {})) {
        piece->owner->transform.SetParent(nullptr);
        gameEvent->onRemovedEntity(*piece->owner);
    }
    gameEvent->onRemovedEntity(*ship.owner);
    const int prevShipIndex = IndexOf(ShipResources().shipTemplates, ship.shipType);
    // The level is read only now, so a kind unlocked while this ship was loading or leaving can
    // already come next.
    SpawnShip(*group.data1, NextShipKind(group.data2->machineSpawnLevel, prevShipIndex));
}

}  // namespace stickworks
