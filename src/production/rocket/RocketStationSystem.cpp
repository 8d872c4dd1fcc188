/*
 * Charges rockets and launches them. Packets and delivered batteries fill the meter of the rocket
 * on the pad; when it is full, the launch is listed with the area and begins if the player is
 * watching, otherwise when he next arrives there. RocketAnimationIE then takes the station through
 * the launch: controls are locked, the level rises and is saved, the rocket flies off, and the
 * next one rolls out before control returns. The rocket's state guards the order, since charging
 * and launching are accepted at WaitCharge and the launch leaves it at once.
 */
#include "production/rocket/RocketStationSystem.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "framework/util/Lists.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "game/systems/TweenSystem.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"
#include "production/batteries/BatteryChargeSystem.h"
#include "production/stations/BatterySpread.h"
#include "ui/UISystem.h"

namespace stickworks {
namespace {

using RocketState = RocketComponent::State;

constexpr float UNITS_IN_A_BATTERY = 100;
constexpr float DOCKING_TIME = 0.5f;
constexpr float DRAINING_TIME = 0.5f;

constexpr float HUMAN_LOOKPOSITION_Y = -0.509f;
constexpr float SHAKEPOWER_WHENROCKETFIRE = 0.05f;
constexpr float ROCKETMOVEAMOUNT = 100;
constexpr float FLIGHT_TIME = 8;
constexpr float EMPTY_PAD_TIME = 1;
constexpr float GATE_TIME = 2;
constexpr float ROLL_OUT_TIME = 1.5f;
constexpr float RECONNECT_TIME = 1;

RocketStationComponent& StationOf(const LargeMachineComponent& largeMachine) {
    return *largeMachine.owner->GetComponent<RocketStationComponent>();
}

LargeMachineComponent& MachineOf(const RocketStationComponent& station) {
    return *station.owner->GetComponent<LargeMachineComponent>();
}

// The meter belongs to the rocket, not to the station, so it changes with each launch and there is
// none before SpawnRocket has run. Look it up again after a wait.
FillMeterComponent& MeterOf(const RocketStationComponent& station) {
    return *station.currentRocket->owner->GetComponent<FillMeterComponent>();
}

/// A meter that was loaded full has only its count of segments to show for it.
bool IsCharged(const FillMeterComponent& meter) {
    // Of five segments, 5 filled is charged, and so is 4 if the last has reached its maximum; 3 is
    // not. The meter must have at least one segment.
    const MeterInfo& last = meter.meterInfos.back();
    const int segmentsLeft = CountOf(meter.meterInfos) - meter.fillAmount;
    return segmentsLeft <= 0 || (segmentsLeft == 1 && last.fillRate >= last.fillMax);
}

/// -1 at the last level.
int GetNextRocketLevel(const LargeMachineComponent& largeMachine) {
    // The next level needs an entry in both lists. With 4 unlock entries but 3 templates, level 2
    // is the last, because 3 is no index of a template.
    const int next = largeMachine.machineSpawnLevel + 1;
    return next < CountOf(largeMachine.unlockInfosOnMachineLevelUp) && next < CountOf(Resources().rocketTemplates)
               ? next
               : -1;
}

/// Lets the arrows of the other areas point the way to it.
void PrepareLaunch(RocketStationComponent& station) {
    // The station keeps a copy: it shows that the launch is already listed, and it is what
    // RocketAnimationActivate later uses to find the entry in the area's list and erase it.
    station.preparedAction = {PreparedAction::ActionType::LargeMachineFire,
                              station.owner->sceneObject.Get<EntityComponent>()};
    station.setArea->preparedActions.push_back(station.preparedAction);
}

void SetupRocketComponent(Entity& entity) {
    // FireRocketIE lights the flame and leaves it lit, so a rocket that comes back from the pool
    // has to be put out.
    if (auto* rocket = entity.GetComponent<RocketComponent>()) rocket->fireEffectTransform->Object().SetActive(false);
}

Routine ScaleChargeLine(RocketStationComponent* station, float from, float to, float seconds) {
    co_await TweenSystem::Tween(seconds, [&](float fraction) {
        const float scale = Lerp(from, to, Clamp01(Resources().easeOut.Evaluate(fraction)));
        station->chargeLineToRocket->GetTransform().SetLocalScale(ONE * scale);
    });
}

// The start pose is copied, but the spot is read at each step, so the battery still meets it if it
// moves. Docking and draining take half a second each.
Routine DockAndDrain(BatteryComponent* battery, const Transform* spot) {
    Transform& transform = battery->owner->transform;
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    co_await TweenSystem::Tween(DOCKING_TIME, [&](float fraction) {
        const float eased = Resources().easeOut.Evaluate(fraction);
        transform.SetPose(Slerp(position, spot->Position(), eased), Slerp(rotation, spot->Rotation(), eased));
    });
    co_await TweenSystem::Tween(
        DRAINING_TIME, [&](float fraction) { battery->labelRenderer->properties.Set(FillAmountParam, 1 - fraction); });
}

}  // namespace

void RocketStationSystem::SetupEvents() {
    gameEvent->onBroughtBattery.Add(this, &RocketStationSystem::RocketChargeEffectActivate);
    gameEvent->onSpawnedEntity.Add(&SetupRocketComponent);
    gameEvent->onEnergyTransported.Add(this, &RocketStationSystem::MiniBatteryCharge);
    // The lambda picks the overload that takes an area; this is how a rocket charged out of sight
    // gets its launch.
    gameEvent->onAreaChangeEnd.Add([this](AreaInfo& areaInfo) { RocketAnimationActivate(areaInfo); });
    gameEvent->onMeterFilledMaximize.Add(this, &RocketStationSystem::RocketCharged);
    gameEvent->onMeterElementFilled.Add(this, &RocketStationSystem::SaveLargeMachineData);
    gameEvent->onGroundMaterialChange.Add([this](int) { OnGroundMaterialChange(); });
}

std::shared_ptr<ILargeMachineSaveData> RocketStationSystem::CreateInitSaveData(LargeMachineComponent&) {
    auto record = std::make_shared<SaveData_RocketStation>();
    for (const RocketType* kind : Resources().rocketTemplates) record->fireCounter.Add(kind->typeName, 0);
    return record;
}

std::shared_ptr<ILargeMachineSaveData> RocketStationSystem::SetInfoToSaveData(LargeMachineComponent& largeMachine) {
    const RocketStationComponent& station = StationOf(largeMachine);
    auto record = std::make_shared<SaveData_RocketStation>();
    record->fireCounter = largeMachine.fireCounter;
    record->unlockLevel = largeMachine.machineSpawnLevel;
    // Once a launch has begun, the level is already that of the next rocket, which starts empty.
    record->currentChargeAmount = station.currentRocket->state == RocketState::Firing ? 0 : MeterOf(station).fillAmount;
    return record;
}

void RocketStationSystem::LoadFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) {
    const auto& saved = static_cast<const SaveData_RocketStation&>(record);
    // The level is used as an index into the templates by SpawnRocket, so it is limited here
    // first: a saved 5 with 4 templates becomes 3. At least one template must exist.
    largeMachine.machineSpawnLevel = std::clamp(saved.unlockLevel, 0, CountOf(Resources().rocketTemplates) - 1);
    largeMachine.fireCounter = saved.fireCounter;
}

void RocketStationSystem::SetupFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData& record) {
    RocketStationComponent& station = StationOf(largeMachine);
    SpawnRocket(station, static_cast<const SaveData_RocketStation&>(record).currentChargeAmount);
    // A rocket saved fully charged is listed again, not launched; the end of a change to its area
    // does that.
    if (IsCharged(MeterOf(station))) PrepareLaunch(station);
}

RocketComponent& RocketStationSystem::SpawnRocket(RocketStationComponent& station, int initFillAmount) {
    const RocketType* kind = Resources().rocketTemplates[MachineOf(station).machineSpawnLevel];
    const Transform& prototype = kind->template_->Prototype().transform;
    Entity& entity = gameFunction->onSpawnEntityFromPool(kind->template_);
    // A pooled rocket may still stand where its last flight ended, so position and scale are taken
    // from the prototype, relative to the pad.
    entity.transform.SetParent(station.rocketSetPosition, Keep::LocalPose);
    entity.transform.SetLocalPosition(prototype.LocalPosition());
    entity.transform.SetLocalScale(prototype.LocalScale());

    station.currentRocket = entity.GetComponent<RocketComponent>();
    station.currentRocket->rocketType = kind;
    station.currentRocket->state = RocketState::WaitCharge;
    // Set before the meter is set up, because the meter's listeners reach the station through this
    // link.
    MeterOf(station).parentMachineEC = station.owner->sceneObject.Get<EntityComponent>();
    gameEvent->onSpawnedEntity(entity);
    gameEvent->onFillMeterSetup(MeterOf(station), initFillAmount);
    return *station.currentRocket;
}

// The link to the parent machine is followed unchecked, so meters of other machines that raise
// this event need it as well.
void RocketStationSystem::SaveLargeMachineData(FillMeterComponent& meter) {
    if (auto* station = meter.parentMachineEC->GetComponent<RocketStationComponent>()) Save(MachineOf(*station));
}

void RocketStationSystem::OnGroundMaterialChange() {
    entityManager->Foreach<RocketStationComponentGroup>([this](RocketStationComponentGroup& group) {
        group.data1->gateGroundRenderer->SetMaterial(gameStat->currentPlanetData->rawMat);
    });
}

void RocketStationSystem::MiniBatteryCharge(PowerGeneratorComponent& generator) {
    const auto* station = generator.Target<RocketStationComponent>();
    if (station) gameEvent->onMeterCharge(MeterOf(*station), Resources().rocketMiniMeterIncreaseAmount);
}

void RocketStationSystem::RocketChargeEffectActivate(Entity& stationEntity, Entity& batteryEntity) {
    auto* station = stationEntity.GetComponent<RocketStationComponent>();
    auto* battery = batteryEntity.GetComponent<BatteryComponent>();
    if (!station || !battery) return;
    // Whether the battery is in view is decided now, on delivery, and holds for the rest of the
    // routine.
    StartTween(RocketChargeEffectActivateIE(station, battery, gameStat->IsVisible(batteryEntity.transform.Position())));
}

Routine RocketStationSystem::RocketChargeEffectActivateIE(RocketStationComponent* station, BatteryComponent* battery,
                                                          bool visible) {
    std::vector<BatteryDischargeSpot>& spots = station->batteryDischargeSpots;
    const auto spot = std::ranges::find(spots, nullptr, &BatteryDischargeSpot::disChargingBattery);
    const bool hasSpot = spot != spots.end();
    if (hasSpot) {
        // Taken before the first wait, so that a battery arriving meanwhile finds another spot.
        // The iterator is kept across the wait, so the list of spots must not change its size
        // during it.
        spot->disChargingBattery = battery->owner;
        co_await DockAndDrain(battery, spot->disChargeSpotPosition);
        // Charged after the draining, to the rocket the station has by then. One battery is worth
        // 100 packets from a generator.
        gameEvent->onMeterCharge(MeterOf(*station), Resources().rocketMiniMeterIncreaseAmount * UNITS_IN_A_BATTERY);
        spot->disChargingBattery = nullptr;
    }

    if (!visible) {
        gameEvent->onRemovedEntity(*battery->owner);
    } else if (hasSpot) {
        BatteryHopAside(*battery);
        co_await ShrinkThrownBattery(battery, SPENT_BATTERY_SHRINKS_AFTER);
    } else {
        // With no free spot the battery gives no charge and is thrown aside.
        BatterySpread(*battery);
        co_await ShrinkThrownBattery(battery, UNWANTED_BATTERY_SHRINKS_AFTER);
    }
}

void RocketStationSystem::RocketCharged(FillMeterComponent& meter) {
    auto* station = meter.parentMachineEC->GetComponent<RocketStationComponent>();
    if (!station || station->currentRocket->state != RocketState::WaitCharge) return;
    // Further charge can report a full meter again while the launch waits. The copy in the station
    // keeps it from being listed and announced twice.
    if (!station->preparedAction.relativeEntity) {
        PrepareLaunch(*station);
        gameEvent->onRocketEnergyCharged(*station);
    }
    RocketAnimationActivate(*station);
}

void RocketStationSystem::RocketAnimationActivate(AreaInfo& areaInfo) {
    for (const EntityComponent* entity : areaInfo.largeMachineEntities) {
        auto* station = entity->GetComponent<RocketStationComponent>();
        if (station && IsCharged(MeterOf(*station))) RocketAnimationActivate(*station);
    }
}

// If the player is elsewhere or not free to act, nothing changes and the launch stays listed, to
// be tried again on the next charge or arrival.
void RocketStationSystem::RocketAnimationActivate(RocketStationComponent& station) {
    LargeMachineComponent& largeMachine = MachineOf(station);
    const bool isWatched = gameStat->currentArea == largeMachine.putArea && gameStat->currentState == GameState::Main;
    if (!gameStat->playable || !isWatched || station.currentRocket->state != RocketState::WaitCharge) return;

    // Marked at once: another charge may arrive before the routine's first step, and would start it again.
    station.currentRocket->state = RocketState::Firing;
    // The exchange empties the station's copy and hands the old value to the erase, so the next
    // rocket can be listed anew.
    std::erase(station.setArea->preparedActions, std::exchange(station.preparedAction, {}));
    StartTween(RocketAnimationIE(&station));
}

bool RocketStationSystem::RocketLevelUpgrade(LargeMachineComponent& largeMachine) {
    const int next = GetNextRocketLevel(largeMachine);
    if (next < 0) return false;
    largeMachine.machineSpawnLevel = next;
    const UnlockRequireObject* unlockInfo = largeMachine.unlockInfosOnMachineLevelUp[next];
    // The level has risen by now even without unlock info, so the next rocket is of the new kind;
    // false just means that no area level was raised.
    if (!unlockInfo) return false;

    // A save may hold the area at its last level already.
    AreaInfo& area = *gameStat->gameEnvironment->GetAreaInfo(unlockInfo->nextMoveableArea);
    area.currentLevel = std::min(area.currentLevel + 1, CountOf(area.areaLevelInfos) - 1);
    gameEvent->onLargeMachineUpgraded(largeMachine, next);
    return true;
}

// Takes the preparation time plus 8 + 1 + 2 + 1.5 + 1 = 13.5 seconds, with the controls locked
// throughout. The answer of BeginLaunch is carried to the end, where the new rocket is announced.
Routine RocketStationSystem::RocketAnimationIE(RocketStationComponent* station) {
    const bool isMoveNewLevel = BeginLaunch(*station);
    co_await FireRocketIE(station, Resources().flightPrepareTime, FLIGHT_TIME);
    gameEvent->onFiredRocketDespawned(*station);
    co_await TweenSystem::WaitTime(EMPTY_PAD_TIME);
    co_await SetNextRocketIE(station, isMoveNewLevel);
    EndLaunch(*station);
}

bool RocketStationSystem::BeginLaunch(RocketStationComponent& station) {
    LargeMachineComponent& largeMachine = MachineOf(station);
    RocketComponent& rocket = *station.currentRocket;
    gameEvent->onPlayableChange(false);
    gameEvent->onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES, ForceMode::unInteractive);
    gameEvent->onChangeInstActive(false);
    gameEvent->onMoneyUIChangeFix(true);
    for (const EntityComponent* effect : station.chargeLineEffectEntities) effect->Object().SetActive(false);

    Vector3 foot = rocket.owner->transform.Position();
    foot.y = HUMAN_LOOKPOSITION_Y;
    // A worker in the player's hand is let go before the workers of the area are told to look at
    // the rocket's foot.
    if (gameStat->selectedHumanInfo.worker) gameEvent->onWorkerHoldEnd({});
    gameEvent->onAllWorkerInCurrentAreaAction(largeMachine, foot + Resources().humanLookPointOffset, true);

    // The area's level and the station are saved in one frame: a kill keeps the launch whole, or has it start again.
    const bool isMoveNewLevel = RocketLevelUpgrade(largeMachine);
    // Counted under the type of the rocket that is leaving, as the machine's level may already be
    // that of the next.
    CountFire(largeMachine, rocket.rocketType->typeName);
    Save(largeMachine);
    gameEvent->onFireRocket(station, rocket);
    return isMoveNewLevel;
}

Routine RocketStationSystem::FireRocketIE(RocketStationComponent* station, float flightPrepareTime, float flightTime) {
    RocketComponent& rocket = *station->currentRocket;
    Transform& transform = rocket.owner->transform;
    gameEvent->onCameraShake(flightPrepareTime, SHAKEPOWER_WHENROCKETFIRE, ShakeType::EaseIn);
    rocket.fireEffectTransform->Object().SetActive(true);
    // The charge line is drawn in completely before the rocket starts to rise.
    co_await ScaleChargeLine(station, 1, 0, flightPrepareTime);

    gameEvent->onCameraShake(flightTime, SHAKEPOWER_WHENROCKETFIRE, ShakeType::Normal);
    Entity& coins = gameFunction->onSpawnEntityFromPool(Resources().coinSpreadEffect_Rocket);
    // As a child of the rocket the coins rise with it. Their local place and size are reset after
    // the change of parent.
    coins.transform.SetParent(&transform, Keep::LocalPose);
    coins.transform.SetLocalPosition({});
    coins.transform.SetLocalScale(ONE);
    gameEvent->onSpawnedEntity(coins);
    const Vector3 from = transform.Position();
    co_await TweenSystem::Tween(flightTime, [&](float fraction) {
        // Measured from the fixed starting point, so steps do not add up: an eased value of 0.25
        // is 25 units up, and the clamp keeps the height between 0 and 100.
        transform.SetPosition(from + UP * ROCKETMOVEAMOUNT * Clamp01(Resources().easeIn.Evaluate(fraction)));
    });

    // Listeners get the rocket before it is removed. The station still points to it until
    // SetNextRocketIE spawns another.
    gameEvent->onFireRocketEnded(rocket);
    gameEvent->onRemovedEntity(*rocket.owner);
    gameEvent->onCameraShake(flightPrepareTime / 1.5f, SHAKEPOWER_WHENROCKETFIRE, ShakeType::EaseOut);
}

Routine RocketStationSystem::SetNextRocketIE(RocketStationComponent* station, bool isMoveNewLevel) {
    station->animator->Play("GateOpen");
    co_await TweenSystem::WaitTime(GATE_TIME);

    station->animator->Play("NewRocketSpawn");
    RocketComponent& rocket = SpawnRocket(*station, 0);
    // SpawnRocket has set WaitCharge. This holds back RocketCharged and any launch until the
    // rocket has rolled out.
    rocket.state = RocketState::PrepareAnimation;
    co_await TweenSystem::WaitTime(ROLL_OUT_TIME);

    rocket.state = RocketState::WaitCharge;
    LargeMachineComponent& largeMachine = MachineOf(*station);
    if (isMoveNewLevel) gameEvent->onAppearNextRocket(largeMachine, largeMachine.machineSpawnLevel);
    co_await ScaleChargeLine(station, 0, 1, RECONNECT_TIME);
}

// Undoes the lock of BeginLaunch. Play is given back last, after the workers and buttons are in
// order again.
void RocketStationSystem::EndLaunch(RocketStationComponent& station) {
    // This also puts every seated human back to his machine's own clip.
    gameEvent->onAllWorkerInCurrentAreaAction(MachineOf(station), {}, false);
    gameEvent->onChangeInstActive(!gameStat->isGuerillaPurchaseUIOpen);
    gameEvent->onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES, ForceMode::nonFored);
    gameEvent->onPlayableChange(true);
}

}  // namespace stickworks
