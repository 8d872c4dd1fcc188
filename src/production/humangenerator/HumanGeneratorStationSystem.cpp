/*
 * Turns energy into humans. Packets arriving from generators charge the meter, and each filled
 * segment raises a saved count that makes later charge weaker. A touch on the button or the knob
 * leads to PlayGacha, which takes one segment off and starts a routine: a figure is fetched from
 * the tank, flown along the station's line to the tray and swapped for a human. Beside this runs a
 * timer that shows a hint when a full meter is left unused. The fire count must be loaded before
 * SetupFromSaveData, which derives the charge divisor from it.
 */
#include "production/humangenerator/HumanGeneratorStationSystem.h"

#include <numeric>

#include "engine/core/FatalError.h"
#include "engine/render/LineRenderer.h"
#include "framework/ecs/EntityManager.h"
#include "framework/runtime/Listeners.h"
#include "framework/util/Lists.h"
#include "game/components/EffectComponents.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "game/systems/TweenSystem.h"
#include "game/world/GameEnvironment.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

constexpr NameId gachaPlayAnimHash = "PlayGacha";
constexpr NameId loopButtonPushAnimHash = "LoopButton_Push";
constexpr NameId BlowingForwardHash = "BlowingForward";
constexpr NameId FallingHash = "Falling";

constexpr int HUMANGENERATOR_PUSHTUTORIAL_MAXCOUNT = 3;
constexpr float TUTORIAL_ACTIVATE_INTERVAL = 5;
/// Each segment takes so much more energy than the one before, up to so much more than the first.
constexpr float REQGAUGEPOWERBASE = 1.04f;
constexpr float MAX_REQGAUGEPOWER = 10000;
constexpr const char* METER_FILL_COUNT = "MeterFillCount";

/// Seconds from the push to the splash, from there until the figure shows, and of his whole flight.
constexpr float SPLASH_DELAY = 0.25f;
constexpr float EMERGE_DELAY = 0.3f;
constexpr float FLIGHT_TIME = 1.5f;
/// Above the tray.
constexpr float FLIGHT_END_HEIGHT = 2;

/// Another record of the same station.
template <class T>
T& Sibling(const IComponent& component) {
    // Dereferenced unchecked, so callers must know that the station has such a record; event
    // handlers test for the generator first.
    return *component.owner->GetComponent<T>();
}

// The divisor is not saved but worked out from the count, so this has to follow a change of the
// count. No fills give 1, 18 give about 2.03, and the cap is reached at 235.
void RenewChargeDiscount(const LargeMachineComponent& largeMachine) {
    const float power = std::pow(REQGAUGEPOWERBASE, largeMachine.fireCounter.ValueOr(METER_FILL_COUNT, 0));
    Sibling<HumanGeneratorComponent>(largeMachine).currentMeterChargeDiscountPower = std::min(power, MAX_REQGAUGEPOWER);
}

void ChangeGachaButtonPushableEffect(const HumanGeneratorComponent& humanGenerator, bool isActive) {
    const auto& button = *humanGenerator.gachaButton->GetComponent<Button3DComponent>();
    button.headRenderer->SetOverlay(Resources().buttonFlushMaterial, isActive);
}

// Appends to both lists, so they must start empty. Points at 0, 2 and 5 along a line give lengths
// 2 and 3: one fewer than points, as GetCurrentMovePosition demands.
void PrepareMoveLine(SpawnedHumanMoveLineInfo& info) {
    for (int i = 0; i < info.line->PointCount(); ++i) {
        const Vector3 point = info.line->WorldPoint(i);
        if (i > 0) info.distanceAll.push_back(glm::distance(info.moveTargetPoses.back(), point));
        info.moveTargetPoses.push_back(point);
    }
}

}  // namespace

void HumanGeneratorStationSystem::SetupEvents() {
    gameEvent->onEnergyTransported.Add(this, &HumanGeneratorStationSystem::MiniBatteryCharge);
    gameEvent->onOneTouchBegin.Add(this, &HumanGeneratorStationSystem::JudgeButtonPush);
    gameEvent->onMeterElementFilled.Add(this, &HumanGeneratorStationSystem::AddMeterChargeSpeed);
    gameEvent->onMeterElementFilled.Add([](FillMeterComponent& meter) {
        const auto* humanGenerator = meter.owner->GetComponent<HumanGeneratorComponent>();
        if (humanGenerator) ChangeGachaButtonPushableEffect(*humanGenerator, meter.fillAmount > 0);
    });
    gameEvent->onMeterFilledMaximize.Add(this, &HumanGeneratorStationSystem::PushTutorialCountActivate);
}

std::shared_ptr<ILargeMachineSaveData> HumanGeneratorStationSystem::CreateInitSaveData(LargeMachineComponent&) {
    return std::make_shared<SaveData_HumanGenerator>();
}

std::shared_ptr<ILargeMachineSaveData> HumanGeneratorStationSystem::SetInfoToSaveData(
    LargeMachineComponent& largeMachine) {
    auto record = std::make_shared<SaveData_HumanGenerator>();
    // Whole segments are kept; the charge of the one in progress is not.
    record->currentFillMeter = Sibling<FillMeterComponent>(largeMachine).fillAmount;
    record->fireCount = largeMachine.fireCounter[METER_FILL_COUNT];
    return record;
}

void HumanGeneratorStationSystem::LoadFromSaveData(LargeMachineComponent& largeMachine,
                                                   const ILargeMachineSaveData& record) {
    const auto& saved = static_cast<const SaveData_HumanGenerator&>(record);
    auto& meter = Sibling<FillMeterComponent>(largeMachine);
    // Out of range values are pulled in: a count below 0 becomes 0, and a fill of 7 on a meter of
    // 5 segments becomes 5.
    largeMachine.fireCounter.Add(METER_FILL_COUNT, std::max(saved.fireCount, 0));
    gameEvent->onFillMeterSetup(meter, std::clamp(saved.currentFillMeter, 0, CountOf(meter.meterInfos)));
}

void HumanGeneratorStationSystem::SetupFromSaveData(LargeMachineComponent& largeMachine, const ILargeMachineSaveData&) {
    auto& humanGenerator = Sibling<HumanGeneratorComponent>(largeMachine);
    humanGenerator.knobListener->owner = largeMachine.owner;
    PrepareMoveLine(humanGenerator.spawnedHumanMoveLineInfo);
    RenewChargeDiscount(largeMachine);
}

// Hears of energy from all generators and takes what is meant for a human generator. An amount of
// 10 with a divisor of 1.25 charges 8.
void HumanGeneratorStationSystem::MiniBatteryCharge(PowerGeneratorComponent& generator) {
    const auto* humanGenerator = generator.Target<HumanGeneratorComponent>();
    if (!humanGenerator) return;
    gameEvent->onMeterCharge(
        Sibling<FillMeterComponent>(*humanGenerator),
        Resources().humanGeneratorMeterIncreaseAmount / humanGenerator->currentMeterChargeDiscountPower);
}

// The count rises first, then the divisor follows from it, then both the count and the fill are
// saved.
void HumanGeneratorStationSystem::AddMeterChargeSpeed(FillMeterComponent& meter) {
    if (!meter.owner->GetComponent<HumanGeneratorComponent>()) return;
    auto& largeMachine = Sibling<LargeMachineComponent>(meter);
    CountFire(largeMachine, METER_FILL_COUNT);
    RenewChargeDiscount(largeMachine);
    Save(largeMachine);
}

void HumanGeneratorStationSystem::JudgeButtonPush(Vector3 touchPos) {
    if (!gameStat->playable || gameStat->currentArea->currentLevel < 0) return;
    const Collider* touched = gameStat->RaycastFromScreen(Vector2(touchPos), {Layers::UI}).collider;
    if (!touched) return;

    if (const auto* button = ComponentOf<Button3DComponent>(touched->Object())) {
        PushGachaButton(*button);
    } else if (auto* behindKnob = ColliderTriggerListener::ComponentBehind<HumanGeneratorComponent>(touched)) {
        // The knob's listener was given the station as its owner in SetupFromSaveData, which leads
        // from the collider to the generator.
        PlayGacha(*behindKnob);
    }
}

void HumanGeneratorStationSystem::PushGachaButton(const Button3DComponent& button) {
    auto* humanGenerator =
        button.stationComponent ? button.stationComponent->GetComponent<HumanGeneratorComponent>() : nullptr;
    if (!humanGenerator) return;
    // Pushing the button ends the hint and a running wait, even with an empty meter, and lets the
    // next full meter start a new wait.
    humanGenerator->turorialUI->SetActive(false);
    isCount = false;
    tutorialActivateCounter = 0;
    button.animator->Restart(loopButtonPushAnimHash);
    PlayGacha(*humanGenerator);
}

void HumanGeneratorStationSystem::PlayGacha(HumanGeneratorComponent& humanGenerator) {
    auto& meter = Sibling<FillMeterComponent>(humanGenerator);
    // Taken before the setup call changes the meter. With 3 of 5 segments full and 40 in the
    // fourth, the meter is set to 2 and the third receives the 40. On a full meter there is no
    // segment in progress, and the index would be past the end.
    const int full = meter.fillAmount;
    if (full <= 0) return;

    // The charge of the segment in progress moves down with the rest.
    const float carry = full < CountOf(meter.meterInfos) ? meter.meterInfos[full].fillRate : 0;
    gameEvent->onFillMeterSetup(meter, full - 1);
    gameEvent->onMeterCharge(meter, carry);

    GenerateHuman(humanGenerator);
    ChangeGachaButtonPushableEffect(humanGenerator, meter.fillAmount >= Resources().humanGeneratableCount);
    gameEvent->onRollGacha();
}

void HumanGeneratorStationSystem::GenerateHuman(HumanGeneratorComponent& humanGenerator) {
    humanGenerator.gachaMachineAnimator->Restart(gachaPlayAnimHash);
    StartTween(HumanGenerateAnimationIE(&humanGenerator));
}

Routine HumanGeneratorStationSystem::HumanGenerateAnimationIE(HumanGeneratorComponent* humanGenerator) {
    co_await TweenSystem::WaitTime(SPLASH_DELAY);
    auto& fluid = Sibling<HumanCultureFluidComponent>(*humanGenerator);
    RagdollHumanComponent& figure = gameEvent->onGetRagdollHuman(fluid);
    // PlayGacha does not save by itself; the spent segment is recorded here.
    Save(Sibling<LargeMachineComponent>(*humanGenerator));

    figure.centerCollider->SetEnabled(false);
    figure.renderer->SetEnabled(false);
    PlayFluidSplashEffect(fluid);
    // Runs beside this routine and holds a reference to the figure, so EMERGE_DELAY must stay
    // shorter than the flight, after which BecomeHuman gives the figure back.
    StartTween(TweenSystem::Delay(EMERGE_DELAY, [&figure] { figure.renderer->SetEnabled(true); }));

    Transform& body = figure.owner->transform;
    figure.state = RagdollHumanComponent::State::spawn;
    body.SetPosition(fluid.renderer->GetTransform().Position());
    figure.animator->Play(BlowingForwardHash);
    co_await NextStep{};

    // The tray moves with the camera, so the target is worked out anew at every step.
    const GameEnvironment& environment = *gameStat->gameEnvironment;
    const Vector3 offset = environment.GetRandomLocalPosOnMergeSpotCollider() + UP * FLIGHT_END_HEIGHT;
    const SpawnedHumanMoveLineInfo& line = humanGenerator->spawnedHumanMoveLineInfo;
    figure.animator->CrossFadeNormalized(FallingHash, 1);
    co_await TweenSystem::Tween(FLIGHT_TIME, [&](float share) {
        // The path starts on the line and is drawn towards the tray as the eased share grows, so
        // it need not end at the line's last point. The random offset was chosen once, or the
        // target would jump about.
        const Vector3 position = Lerp(GetCurrentMovePosition(line.moveTargetPoses, line.distanceAll, share),
                                      environment.MergeSpot().Position() + offset, Resources().easeIn.Evaluate(share));
        // The body still has the position of the step before, so the difference is the direction
        // of flight.
        body.SetPose(position, Lerp(body.Rotation(), LookRotation(position - body.Position()), share));
        if (share >= 0.5f) figure.renderer->Object().layer = Layers::HUMAN_ON_MERGE_AREA;
    });
    BecomeHuman(figure);
}

void HumanGeneratorStationSystem::PlayFluidSplashEffect(const HumanCultureFluidComponent& fluid) {
    Entity& splash = gameFunction->onSpawnEntityFromPool(Resources().fluidSplashEffectTemplate);
    splash.transform.SetPosition(fluid.fluidSplashEffectRoot->Position());
    gameEvent->onSpawnedEntity(splash);
}

// Takes over the place and the turn about the upright axis; a figure tilted by 40 degrees and
// turned by 90 becomes an upright human turned by 90. The figure is removed last because its pose
// is read until then.
void HumanGeneratorStationSystem::BecomeHuman(const RagdollHumanComponent& figure) {
    const Transform& body = figure.owner->transform;
    const WorkerComponent& human =
        gameEvent->onSpawnHuman(figure.humanType->template_, HumanSpawn::RESTED, HumanSpawn::FALLS);
    human.owner->transform.SetPose(body.Position(), Euler(0, EulerAngles(body.Rotation()).y, 0));
    gameEvent->onRemovedEntity(*figure.owner);
}

Vector3 HumanGeneratorStationSystem::GetCurrentMovePosition(const std::vector<Vector3>& moveTargetPoses,
                                                            const std::vector<float>& distanceAll, float proceed) {
    if (moveTargetPoses.size() != distanceAll.size() + 1) {
        throw FatalError("Arguments relation is not correct [GetCurrentMovePosition]");
    }
    // Lengths 1 and 3 with proceed 0.5: the first leg takes a share of 0.25, 0.25 is left over,
    // and the point lies 0.25 / 0.75, a third, along the second. A leg without length is skipped
    // before any division by its share. A proceed of 1, or a remainder from rounding, ends at the
    // last point.
    const float sum = std::reduce(distanceAll.begin(), distanceAll.end());
    for (std::size_t i = 0; i < distanceAll.size(); ++i) {
        const float share = distanceAll[i] / sum;
        if (proceed < share) return Lerp(moveTargetPoses[i], moveTargetPoses[i + 1], proceed / share);
        proceed -= share;
    }
    return moveTargetPoses.back();
}

// Starts the wait for a full meter of this station kind until three hints have been shown. A
// counter at its end blocks a new wait; one still running simply goes on.
void HumanGeneratorStationSystem::PushTutorialCountActivate(FillMeterComponent& meter) {
    if (!meter.owner->GetComponent<HumanGeneratorComponent>()) return;
    if (Saved().humanGeneratorPushTurorialCount >= HUMANGENERATOR_PUSHTUTORIAL_MAXCOUNT) return;
    if (tutorialActivateCounter < TUTORIAL_ACTIVATE_INTERVAL) isCount = true;
}

void HumanGeneratorStationSystem::TutorialActivateCounting(float deltaTime) {
    if (!isCount) return;
    tutorialActivateCounter += deltaTime;
    if (tutorialActivateCounter < TUTORIAL_ACTIVATE_INTERVAL) return;

    isCount = false;
    // There is one timer for the whole system, so the hint appears at all human generators
    // together.
    entityManager->Foreach<HumanGeneratorComponentGroup>([](auto& group) { group.data1->turorialUI->SetActive(true); });
    ++Saved().humanGeneratorPushTurorialCount;
}

}  // namespace stickworks
