/*
 * Two events feed the belts and OnUpdate moves what is on them. Transported energy speeds a belt
 * up and may put a battery on its first module, while a finished charge sends one to the charger's
 * module, through the air if it is visible. Batteries in the air wait in batteryEffectQueues, and
 * landing moves them to the belt's bringBatteries, where BatteryBringOnBelt takes them from module
 * to module and finally announces them to the target machine. ConveyorModulesInitialize has to run
 * first, since it links the handles to their belt.
 */
#include "production/belts/BeltConveyorSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityManager.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "game/systems/TweenSystem.h"

namespace stickworks {
namespace {

constexpr NameId SpeedParam = "_Offset";
/// How far the surface scrolls, and how far a battery rides, in a second at a speed of 1.
constexpr float BELTRENDERER_ROTATEPOWER = 0.4f;
constexpr float RIDE_PER_SPEED = 1 / 2.25f;
/// The arc from a charger: how long it takes, and how far its middle is lifted.
constexpr float batteryMovementPeriod = 0.7f;
constexpr Vector3 effectOffset{0, 5, 0};

// Takes x and z from the module but replaces y, so riders keep one height in the world whatever
// the modules' own heights are. The index must be within conveyorModules.
Vector3 BeltPoint(const BeltConveyorComponent& belt, int module) {
    Vector3 point = belt.conveyorModules[module].parent->GetTransform().Position();
    point.y = BeltConveyorSystem::BATTERY_IN_CONVEYOR_Y_OFFSET;
    return point;
}

// Places the battery on module `index` and aims it at the next one, so `index + 1` must be a
// module too: in a row of four, 0 to 2.
void SetupBringBattery(BeltConveyorComponent& belt, Entity& battery, int index) {
    battery.transform.SetPosition(BeltPoint(belt, index));
    belt.bringBatteries.push_back({&battery, index + 1, BeltPoint(belt, index + 1)});
}

void BeltMove(BeltConveyorComponent& belt) {
    float& speed = belt.beltMoveSpeed;
    // The limit is tested before the step is added, so the speed can stand one step above it until
    // the next call. With a limit of 5 and a step of 1, a speed of 5 becomes 6, and then 5 again.
    speed = speed > belt.beltMoveSpeedMax ? belt.beltMoveSpeedMax : speed + Resources().beltMoveSpeedBase;
}

void BeltSpeedDown(BeltConveyorComponent& belt, float deltaTime) {
    // The floor of 0 keeps the belt from running backwards, and gives BatteryBringOnBelt a value
    // at which it can stop.
    belt.beltMoveSpeed = std::max(belt.beltMoveSpeed - Resources().beltMoveSpeedDownAmount * deltaTime, 0.f);
}

// The offset is summed on the belt and then written to each module, so their surfaces scroll as
// one. Half a second at a speed of 2 lowers it by 0.4. Each handle needs at least two renderers,
// as the second is the surface.
void BeltRendererSetFloat(BeltConveyorComponent& belt, float deltaTime) {
    belt.beltOffset -= belt.beltMoveSpeed * deltaTime * BELTRENDERER_ROTATEPOWER;
    for (const PowerGeneratorComponent* module : belt.conveyorModulesEntities) {
        module->renderers[1]->properties.Set(SpeedParam, belt.beltOffset);
    }
}

}  // namespace

void BeltConveyorSystem::SetupEvents() {
    gameEvent->onEnergyTransported.Add(this, &BeltConveyorSystem::BeltEffect);
    gameEvent->onCompleteCharge.Add(this, &BeltConveyorSystem::OnCompleteCharge);
}

void BeltConveyorSystem::SystemSetupBeforeStart() {
    entityManager->Foreach<BeltConveyorComponentGroup>(
        [this](auto& group) { ConveyorModulesInitialize(*group.data1); });
}

void BeltConveyorSystem::OnUpdate(float deltaTime) {
    if (gameStat->playable) {
        entityManager->Foreach<BeltConveyorComponentGroup>([&](auto& group) {
            // Slowing down comes first, so that the surface and the riders move at the same speed
            // in this frame, and both stop in the frame in which it reaches 0.
            BeltSpeedDown(*group.data1, deltaTime);
            BeltRendererSetFloat(*group.data1, deltaTime);
            BatteryBringOnBelt(*group.data1, deltaTime);
        });
    }
    // The belts stand still during a large animation, but a battery already in the air comes down onto its belt and
    // waits there, rather than hanging in mid-air until the animation ends.
    UpdateBatteryEffectMovement(deltaTime);
}

// Appends to conveyorModulesEntities without clearing it, so a second run on the same belt would
// list its handles twice.
void BeltConveyorSystem::ConveyorModulesInitialize(BeltConveyorComponent& belt) {
    for (const ConveyorModule& module : belt.conveyorModules) {
        // One without a handle is no machine of its area, so nobody has announced it.
        if (!module.leverRenderer->Object().IsActiveSelf()) gameEvent->onSpawnedEntity(module.parent->ToEntity());

        auto* generator = module.parent->GetComponent<PowerGeneratorComponent>();
        if (!generator) {
            Log::Error("The element in [BeltconveyorCompoennt.conveyorModules] not have PowerGeneratorCompoennt!");
            continue;
        }
        if (generator->generatorType != Resources().conveyorType) {
            Log::Error("The element in [BeltconveyorCompoennt.conveyorModules] not have same type at ConveyorHandle!");
        }
        // A module of another type is logged but still linked; one with no generator has been
        // skipped above. BeltEffect later finds the belt through the generator's target.
        generator->targetCharger = belt.owner->sceneObject.Get<EntityComponent>();
        belt.conveyorModulesEntities.push_back(generator);
    }
}

void BeltConveyorSystem::BeltEffect(PowerGeneratorComponent& generator) {
    auto* belt = generator.Target<BeltConveyorComponent>();
    // The event also comes from generators that work for something other than a belt.
    if (!belt) return;
    BeltMove(*belt);
    SpawnBringBattery(*belt);
}

void BeltConveyorSystem::SpawnBringBattery(BeltConveyorComponent& belt) {
    // The counter grows here with each delivery of energy and in BatteryBringOnBelt with the
    // belt's travel, but it is compared here alone, so a new battery waits for energy to arrive.
    // What exceeds the interval is dropped: at an interval of 3, a count of 3.2 restarts from 0.
    belt.batterySpawnCounter += TweenSystem::TimeInFrame();
    if (belt.batterySpawnCounter < belt.batterySpawnInterval) return;
    belt.batterySpawnCounter = 0;
    SetupBringBattery(belt, NewBattery(), 0);
}

void BeltConveyorSystem::OnCompleteCharge(ChargerComponent& charger, ChargeLine& chargeLine, int, bool visible) {
    auto* belt = charger.targetBeltConveyor->GetComponent<BeltConveyorComponent>();
    if (!belt) return;
    Entity& battery = NewBattery();
    // With nothing to show, the battery skips the flight and starts on the module that has the
    // charger's index.
    if (!visible) return SetupBringBattery(*belt, battery, charger.index);

    const Transform& spot = *chargeLine.batteryObjectTransform;
    // The battery's own rotation is the one it lands with. It must be read before SetPose below
    // overwrites it, or the battery would not turn in flight.
    batteryEffectQueues.push_back({&battery, belt, charger.index, spot.Position(), BeltPoint(*belt, charger.index),
                                   spot.Rotation(), battery.transform.Rotation()});
    // Until its first step the battery stands on the spot, not where it was last used.
    battery.transform.SetPose(spot.Position(), spot.Rotation());
}

// Batteries from handles and from chargers both come through here, so each is announced before it
// is placed.
Entity& BeltConveyorSystem::NewBattery() {
    Entity& battery = gameFunction->onSpawnEntityFromPool(Resources().bringBatteryTemplate);
    gameEvent->onSpawnedEntity(battery);
    return battery;
}

void BeltConveyorSystem::BatteryBringOnBelt(BeltConveyorComponent& belt, float deltaTime) {
    // On a belt at rest the riders stay where they are and the spawn counter gains nothing.
    if (belt.beltMoveSpeed <= 0) return;
    belt.batterySpawnCounter += belt.beltMoveSpeed * deltaTime;

    // Runs from the back, because erasing a rider shifts those behind it, which have already been
    // moved in this frame.
    for (int i = CountOf(belt.bringBatteries) - 1; i >= 0; --i) {
        BringBattery& rider = belt.bringBatteries[i];
        Entity& battery = *rider.batteryEntity;
        // At a speed of 2.25 a rider covers one unit a second. The test for arrival below is an
        // exact comparison, so it relies on MoveTowards ending on the point itself and not beyond
        // it.
        const Vector3 position = MoveTowards(battery.transform.Position(), rider.nextMoveWorldPos,
                                             belt.beltMoveSpeed * deltaTime * RIDE_PER_SPEED);
        battery.transform.SetPosition(position);
        if (position != rider.nextMoveWorldPos) continue;

        // The index counts on past the last module to mark the end of the belt: with four modules,
        // a rider that reaches module 3 gets index 4 and is handed over.
        if (++rider.nextMovePointIndex < CountOf(belt.conveyorModules)) {
            rider.nextMoveWorldPos = BeltPoint(belt, rider.nextMovePointIndex);
        } else {
            // After this `rider` no longer refers to the same element, but `battery` refers to the
            // entity itself and can still be passed on. Handlers of the event find the list
            // already without it.
            belt.bringBatteries.erase(belt.bringBatteries.begin() + i);
            gameEvent->onBroughtBattery(belt.targetMachine->ToEntity(), battery);
        }
    }
}

void BeltConveyorSystem::UpdateBatteryEffectMovement(float deltaTime) {
    for (int i = CountOf(batteryEffectQueues) - 1; i >= 0; --i) {
        BatteryEffectQueue& arc = batteryEffectQueues[i];
        arc.timeCount += deltaTime;
        const float share = arc.timeCount / batteryMovementPeriod;
        // The lift applies to the curve's control point. The curve follows half of it, so at
        // mid-flight the battery is 2.5 above the straight line between its ends.
        const Vector3 middle = (arc.startPosition + arc.endPosition) / 2.f + effectOffset;
        arc.battery->transform.SetPose(QuadraticBezier(arc.startPosition, middle, arc.endPosition, share),
                                       Lerp(arc.startRotation, arc.endRotation, share));
        if (share < 1) continue;
        // The last step may overshoot the period, but this sets the position to the module's point
        // in the same call. It must come before the erase, since `arc` refers into the queue.
        SetupBringBattery(*arc.beltConveyorComponent, *arc.battery, arc.index);
        batteryEffectQueues.erase(batteryEffectQueues.begin() + i);
    }
}

}  // namespace stickworks
