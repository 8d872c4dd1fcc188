#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "game/components/ECSDefinition.h"
#include "game/state/Enumerations.h"

namespace stickworks {

class AreaInfo;
class UnlockRequireObject;
struct GeneratorType;

/// A machine that humans drive. It has a seat for each of its work points.
struct PowerGeneratorComponent : Component<PowerGeneratorComponent> {
    /// Its key in the save.
    std::string idenfityName;
    const GeneratorType* generatorType = nullptr;
    ColliderTriggerListener* colliderListener = nullptr;
    std::vector<Transform*> humanWorkPoints;
    /// The parts that its kind's behaviour moves, in that behaviour's layout.
    std::vector<Transform*> animationObjects;
    std::vector<Renderer*> renderers;
    /// The cable along which its energy travels; without one the energy arrives at once.
    LineRenderer* chargeLine = nullptr;
    /// The charger, belt or station that takes its energy.
    EntityComponent* targetCharger = nullptr;
    /// The work that makes one unit of energy.
    float energyCreateInterval = 1;
    float energyCreateSpeed = 1;
    int minimumRequireHuman = 1;
    float maxLoopTime = 1;

    /// Who sits on each seat; null where it is free.
    std::vector<WorkerComponent*> workers;
    /// How many seats are taken. It keeps its value when the last human leaves, so that the machine's behaviour goes
    /// on and can let it settle.
    int currentWorkHumanNum = 0;
    float energyCreateCounter = 0;
    float currentWholeWorkSpeed = 0;
    float animationSpeed = 0;
    /// The seesaw's phase.
    float loopTime = 0;
    /// Degrees that the furnace has turned since its last full turn.
    float rotateCount = 0;
    /// Its visible packets in flight.
    int currentChargeLineEffect = 0;
    /// The play time at which it last sent out a packet that is drawn; none before its first packet.
    std::optional<float> lastDrawnPacketTime;

    /// The record of a class on whatever takes its energy; null when that is something else.
    template <class T>
    T* Target() const {
        return targetCharger ? targetCharger->GetComponent<T>() : nullptr;
    }
    /// -1 when he does not sit here.
    int SeatOf(const WorkerComponent& worker) const;
    /// -1 when all are taken.
    int FirstFreeSeat() const;
    /// The first seated human of the same level who is not in a scripted move; null when there is none.
    WorkerComponent* GetSameTypeMergeableWorker(const MergeAbleComponent& mergeAble) const;
};

/// A machine that must be opened before it can be used.
struct ObjectLockComponent : Component<ObjectLockComponent> {
    std::string identifyName;
    /// Its sign.
    UnlockRequireObject* unlockRequireObject = nullptr;
    bool locked = false;
    /// The tutorial holds it back.
    bool tutorialLock = false;

    /// It opens with another machine, not by a sign of its own.
    bool thisIsSubLockObject = false;
    AreaInfo* putAreaInfo = nullptr;
};

/// One battery spot of a charger.
struct ChargeLine {
    Renderer* lampRenderer = nullptr;
    Renderer* chargeMeterFillAmountRenderer = nullptr;
    Transform* batteryObjectTransform = nullptr;
    Renderer* batteryObjectLabelRenderer = nullptr;
    float fillMax = 1;

    float fill = 0;
    /// Its full battery is being replaced, and it takes no charge.
    bool isChargeCompleteEffectPlay = false;
};

struct ChargerComponent : Component<ChargerComponent> {
    std::vector<ChargeLine> batterySpots;
    /// Null for a charger that cashes its batteries.
    EntityComponent* targetBeltConveyor = nullptr;
    /// The belt module at which its batteries enter.
    int index = 0;

    /// The spot that is being charged.
    int chargeIndex = 0;
};

/// A battery that rides a belt or is being unloaded.
struct BatteryComponent : Component<BatteryComponent> {
    RigidBody* rigidbody = nullptr;
    Collider* collider = nullptr;
    Renderer* labelRenderer = nullptr;
};

/// A battery that is thrown off a charger as it is cashed.
struct BatterySpreadEffectComponent : Component<BatterySpreadEffectComponent> {
    RigidBody* rigidbody = nullptr;
};

struct ConveyorModule {
    /// Carries the module's PowerGeneratorComponent.
    EntityComponent* parent = nullptr;
    Renderer* leverRenderer = nullptr;
};

/// A battery on a belt, on its way to the next module.
struct BringBattery {
    Entity* batteryEntity = nullptr;
    int nextMovePointIndex = 1;
    Vector3 nextMoveWorldPos;
};

struct BeltConveyorComponent : Component<BeltConveyorComponent> {
    /// In the order in which batteries pass them.
    std::vector<ConveyorModule> conveyorModules;
    /// The station at its end.
    EntityComponent* targetMachine = nullptr;
    float beltMoveSpeedMax = 4;
    float batterySpawnInterval = 3;

    std::vector<PowerGeneratorComponent*> conveyorModulesEntities;
    std::vector<BringBattery> bringBatteries;
    float beltMoveSpeed = 0;
    /// How far its surface has scrolled.
    float beltOffset = 0;
    float batterySpawnCounter = 0;
};

struct StairComponent : Component<StairComponent> {
    MoveDirection moveType = MoveDirection::Down;
};

struct PowerGeneratorComponentGroup
    : Group<PowerGeneratorComponentGroup, PowerGeneratorComponent, ObjectLockComponent> {};
struct ObjectLockComponentGroup : Group<ObjectLockComponentGroup, ObjectLockComponent> {};
struct ChargerComponentGroup : Group<ChargerComponentGroup, ChargerComponent> {};
struct BatterySpreadEffectGroup : Group<BatterySpreadEffectGroup, BatterySpreadEffectComponent> {};
struct BeltConveyorComponentGroup : Group<BeltConveyorComponentGroup, BeltConveyorComponent> {};

}  // namespace stickworks
