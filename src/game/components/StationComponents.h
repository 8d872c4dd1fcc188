#pragma once

#include <string>
#include <vector>

#include "framework/util/SeriarizableDictionary.h"
#include "game/components/ECSDefinition.h"
#include "game/world/PreparedAction.h"

namespace stickworks {

class AreaInfo;
class UnlockRequireObject;
struct GachaBoxType;
struct RocketType;
struct ShipType;

/// What the rocket station, the ship station and the human generator have in common.
struct LargeMachineComponent : Component<LargeMachineComponent> {
    /// Its key in the save.
    std::string stationIdentifyName;
    AreaInfo* putArea = nullptr;
    /// For each level, the sign whose part of an area it opens, or null.
    std::vector<UnlockRequireObject*> unlockInfosOnMachineLevelUp;

    int machineSpawnLevel = 0;
    /// Launches or departures by the name of the rocket or ship kind.
    SeriarizableDictionary<std::string, int> fireCounter;
};

/// One segment of a meter.
struct MeterInfo {
    Renderer* renderer = nullptr;
    float fillMax = 1;

    float fillRate = 0;
};

struct FillMeterComponent : Component<FillMeterComponent> {
    /// In the order in which they fill.
    std::vector<MeterInfo> meterInfos;
    /// The station that it belongs to.
    EntityComponent* parentMachineEC = nullptr;

    /// The number of full segments.
    int fillAmount = 0;
};

/// A button in the world.
struct Button3DComponent : Component<Button3DComponent> {
    EntityComponent* stationComponent = nullptr;
    Animator* animator = nullptr;
    ColliderTriggerListener* listener = nullptr;
    Renderer* headRenderer = nullptr;
};

struct BatteryDischargeSpot {
    Transform* disChargeSpotPosition = nullptr;

    /// Null while the spot is free.
    Entity* disChargingBattery = nullptr;
};

struct RocketStationComponent : Component<RocketStationComponent> {
    AreaInfo* setArea = nullptr;
    /// The parent of the rocket on the pad.
    Transform* rocketSetPosition = nullptr;
    std::vector<BatteryDischargeSpot> batteryDischargeSpots;
    LineRenderer* chargeLineToRocket = nullptr;
    /// Hidden when a launch starts.
    std::vector<EntityComponent*> chargeLineEffectEntities;
    Animator* animator = nullptr;
    Renderer* gateGroundRenderer = nullptr;

    RocketComponent* currentRocket = nullptr;
    /// The launch that waits for the player to come.
    PreparedAction preparedAction;
};

struct RocketComponent : Component<RocketComponent> {
    enum class State { PrepareAnimation, WaitCharge, Firing };

    const RocketType* rocketType = nullptr;
    Transform* fireEffectTransform = nullptr;

    State state = State::PrepareAnimation;
};

/// A battery that flies onto a ship and stays in its cargo.
struct StackComponent : Component<StackComponent> {
    float timeCount = 0;
    Vector3 startPosition;
    Vector3 middlePosition;
    Vector3 endPosition;
    Quaternion startRotation;
    Quaternion endRotation;
};

/// One ship kind on the station's board.
struct ShipStationStatusBoardElement {
    Image* spriteRenderer = nullptr;
    Animator* animator = nullptr;
    Renderer* backGroundLightRenderer = nullptr;
};

struct ShipStationComponent : Component<ShipStationComponent> {
    /// The paths of the arrival and of the departure.
    SplineMeshComponent* startSpline = nullptr;
    SplineMeshComponent* endSpline = nullptr;
    std::vector<ShipStationStatusBoardElement> statusBoardElements;
    /// For each ship kind, the generator whose unlock brings it.
    std::vector<EntityComponent*> nextShipUnlockInfo;

    ShipComponent* currentShip = nullptr;
    /// The batteries that are in the air.
    std::vector<StackComponent*> stackEffectQueue;
};

/// Arriving, loading, leaving.
enum class ShipMovementStata { Start, Wait, End };

struct ShipComponent : Component<ShipComponent> {
    const ShipType* shipType = nullptr;
    /// The cargo grid, and the number of batteries that fill it.
    Transform* stackRoot = nullptr;
    int maxRowNumbers = 0;
    int maxColumnNumbers = 0;
    int fillAmount = 0;
    float maxSpeed = 0;
    /// Shown while it brings screws.
    SceneObject* screwObject = nullptr;

    /// The batteries that it has accepted, those of them that have landed, and the next cell.
    int currentAmount = 0;
    std::vector<StackComponent*> batteries;
    int heightLevel = 0;
    int columnLevel = 0;
    int rowLevel = 0;

    ShipMovementStata currentMovement = ShipMovementStata::Start;
    float acceleration = 0;
    float movementTimeCount = 0;
    float movementPeriod = 0;
    float currentDistance = 0;
};

struct RowerComponent : Component<RowerComponent> {
    Animator* animator = nullptr;
};

/// The path along which a new human leaves the tank.
struct SpawnedHumanMoveLineInfo {
    LineRenderer* line = nullptr;

    std::vector<Vector3> moveTargetPoses;
    std::vector<float> distanceAll;
};

struct HumanGeneratorComponent : Component<HumanGeneratorComponent> {
    SpawnedHumanMoveLineInfo spawnedHumanMoveLineInfo;
    Animator* gachaMachineAnimator = nullptr;
    ColliderTriggerListener* knobListener = nullptr;
    EntityComponent* gachaButton = nullptr;
    /// The hint to push the button.
    SceneObject* turorialUI = nullptr;

    /// Every charge is divided by it.
    float currentMeterChargeDiscountPower = 1;
};

/// The culture tank.
struct HumanCultureFluidComponent : Component<HumanCultureFluidComponent> {
    Renderer* renderer = nullptr;
    Transform* fluidSplashEffectRoot = nullptr;
    Transform* fluidWaterRoot = nullptr;
    /// The ring of floating figures.
    Transform* fluidHumansRenderingRoot = nullptr;
    const GachaBoxType* gachaBoxType = nullptr;
};

struct UFOStationComponent : Component<UFOStationComponent> {
    Transform* humanCollectPosition = nullptr;
    Transform* humanDespawnPoint = nullptr;
    Transform* ufoParent = nullptr;
    std::vector<EntityComponent*> hammerComponents;
    std::vector<ParticleSystem*> smokeParticles;
    std::vector<Renderer*> ufoRenderers;

    /// The board that shows the price in screws.
    Transform* canvasRoot = nullptr;
    Animator* screwUIAnimator = nullptr;
    std::vector<Image*> reqTextBG;
    Image* screwIcon = nullptr;
    Text* requireText = nullptr;
};

struct HammerComponent : Component<HammerComponent> {
    RigidBody* rigidbody = nullptr;
};

struct RocketStationComponentGroup : Group<RocketStationComponentGroup, RocketStationComponent, LargeMachineComponent> {
};
struct RocketComponentGroup : Group<RocketComponentGroup, RocketComponent, FillMeterComponent> {};
struct ShipStationGroup : Group<ShipStationGroup, ShipStationComponent, LargeMachineComponent> {};
struct HumanGeneratorComponentGroup : Group<HumanGeneratorComponentGroup, HumanGeneratorComponent,
                                            LargeMachineComponent, FillMeterComponent, HumanCultureFluidComponent> {};
struct HumanCultureFluidGroup : Group<HumanCultureFluidGroup, HumanCultureFluidComponent> {};
struct UFOStationComponentGroup : Group<UFOStationComponentGroup, UFOStationComponent, Button3DComponent> {};

}  // namespace stickworks
