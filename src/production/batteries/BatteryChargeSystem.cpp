/*
 * Fills the spots of a charger with arriving energy and runs a timed sequence for each full
 * battery. BatteryCharge adds to the current spot; when that is full, ChargeCompleteEffect locks
 * it with isChargeCompleteEffectPlay and starts one of four routines, chosen by whether the
 * charger has a belt and whether the battery is visible. The routine empties the spot and unlocks
 * it, while BatteryCharge has already moved on to the next. Routines hold chargers and spots by
 * pointer across their waits, so these have to outlive them.
 */
#include "production/batteries/BatteryChargeSystem.h"

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/util/Lists.h"
#include "game/components/EffectComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "game/systems/TweenSystem.h"

namespace stickworks {
namespace {

/// How long a full battery stands in its spot before it is cashed, or goes to the belt.
constexpr float CASH_PAUSE = 0.25f;
constexpr float BELT_PAUSE = 0.5f;
/// Of a cashed battery: until its spot is free again, and from then until it pays.
constexpr float REFILL_TIME = 0.5f;
constexpr float PAY_DELAY = 1.5f;
constexpr float THROW_IMPULSE = 7;
constexpr float THROW_TORQUE = 360;
constexpr float SLIDE_DISTANCE = 10;

bool IsHyperBoost() {
    return Saved().hyperBoostInfo.isHyperBoost;
}

/// A hyper boost hurries the chargers along, or they could not keep up with it.
float Hurried(float seconds) {
    // With a limit of 4, one second becomes a quarter. The boost is looked up when a wait begins,
    // so one that starts midway shortens only the waits still to come.
    return IsHyperBoost() ? seconds / Resources().workerSpeedMaxLimitOnAdsBoost : seconds;
}

Routine PauseUnlessHurried(float seconds) {
    return TweenSystem::WaitTime(IsHyperBoost() ? 0 : seconds);
}

void SetBatteryObjectRenderer(const ChargeLine& spot, float amount) {
    spot.chargeMeterFillAmountRenderer->properties.Set(FillAmountParam, amount);
    spot.batteryObjectLabelRenderer->properties.Set(FillAmountParam, amount);
}

void SetLampRenderer(const ChargeLine& spot, bool isActive) {
    const ResourcesData& resources = Resources();
    spot.lampRenderer->properties.Set(COLOR_PROPERTY,
                                      isActive ? resources.lampActiveColor : resources.lampDisActiveColor);
}

// The spot's one battery object plays its own successor: it is emptied, moved SLIDE_DISTANCE along
// the charger's forward direction, and slides back. It has to stand in its place at the start,
// because the target is read from there.
Routine SlideInFreshBattery(const ChargerComponent* charger, const ChargeLine* spot, float time) {
    Transform& battery = *spot->batteryObjectTransform;
    const Vector3 place = battery.Position();
    const Vector3 start = place + charger->owner->transform.Forward() * SLIDE_DISTANCE;
    battery.SetLocalRotation({});
    SetBatteryObjectRenderer(*spot, 0);
    co_await TweenSystem::Tween(
        time, [&](float fraction) { battery.SetPosition(Lerp(start, place, Resources().easeOut.Evaluate(fraction))); });
    // Ends exactly in place, whatever the curve gives last. The next slide reads its target from
    // here, so a remainder would add up.
    battery.SetPosition(place);
}

}  // namespace

void BatteryChargeSystem::SetupEvents() {
    gameEvent->onEnergyTransported.Add(this, &BatteryChargeSystem::BatteryCharge);
    gameEvent->onSpawnedEntity.Add(this, &BatteryChargeSystem::SetupBatteryComponent);
    // Changes only what is shown and not the fill, so the next energy that the spot takes brings
    // the true amount back.
    gameEvent->onBatteryInChargerForcedChangeFill.Add([](ChargerComponent& charger, float forcedAmount) {
        SetBatteryObjectRenderer(charger.batterySpots[charger.chargeIndex], forcedAmount);
    });
}

void BatteryChargeSystem::BatteryCharge(PowerGeneratorComponent& generator) {
    auto* charger = generator.Target<ChargerComponent>();
    if (!charger) return;

    ChargeLine& spot = charger->batterySpots[charger->chargeIndex];
    // Energy for a spot that is still being emptied is dropped. Its fill is 0 by then, so it does
    // not complete a second time.
    if (!spot.isChargeCompleteEffectPlay) spot.fill += Resources().chargeBasePower;
    if (spot.fill >= spot.fillMax) {
        // Reads chargeIndex, so it has to run before the index moves on.
        ChargeCompleteEffect(*charger);
        // A surplus is lost: with steps of 2 and a fillMax of 5, the third step reaches 6 and the
        // spot starts again from 0.
        spot.fill = 0;
        charger->chargeIndex = (charger->chargeIndex + 1) % CountOf(charger->batterySpots);
    }
    // A spot that is still being emptied shows what its sequence says.
    const ChargeLine& current = charger->batterySpots[charger->chargeIndex];
    if (!current.isChargeCompleteEffectPlay) SetBatteryObjectRenderer(current, current.fill / current.fillMax);
}

void BatteryChargeSystem::ChargeCompleteEffect(ChargerComponent& charger) {
    const int index = charger.chargeIndex;
    ChargeLine& spot = charger.batterySpots[index];
    // Keeps energy out of the spot until the routine clears it. A routine that ended without doing
    // so would block the spot for good.
    spot.isChargeCompleteEffectPlay = true;
    SetLampRenderer(spot, true);
    SetBatteryObjectRenderer(spot, 1);

    const bool visible = gameStat->IsVisible(spot.batteryObjectTransform->Position());
    if (charger.targetBeltConveyor) {
        StartTween(visible ? ChargeCompleteEffectToConveyorIE(&charger, index)
                           : ChargeCompleteToConveyorIE(&charger, index));
    } else if (visible) {
        // A zero vector means that no throw is set, and the battery flies along the charger's
        // forward direction.
        const Vector3& fixed = gameStat->batterySpreadFixedVector;
        const Vector3 spread = fixed == Vector3() ? charger.owner->transform.Forward() * THROW_IMPULSE : fixed;
        StartTween(ChargeCompleteEffectIE(&charger, &spot, spread, gameStat->changeMoneyDelayPower * REFILL_TIME));
    } else {
        StartTween(ChargeCompleteIE(&spot));
    }
}

Routine BatteryChargeSystem::ChargeCompleteIE(ChargeLine* chargeLine) {
    co_await TweenSystem::WaitTime(CASH_PAUSE);
    SetBatteryObjectRenderer(*chargeLine, 0);
    co_await TweenSystem::WaitTime(REFILL_TIME);
    SetLampRenderer(*chargeLine, false);
    // The spot is free after 0.25 + 0.5 = 0.75 seconds and the pay follows at 2.25, so it can
    // charge again before it has paid.
    chargeLine->isChargeCompleteEffectPlay = false;
    co_await TweenSystem::WaitTime(PAY_DELAY);
    gameEvent->onChargedEffectFinished({});
}

// The visible counterpart takes the same 2.25 seconds when changeMoneyDelayPower is 1 and no boost
// is on. A pooled copy flies off while the spot's own battery object slides back in.
Routine BatteryChargeSystem::ChargeCompleteEffectIE(ChargerComponent* charger, ChargeLine* chargeLine,
                                                    Vector3 spreadVector, float changeMoneyDelay) {
    co_await PauseUnlessHurried(CASH_PAUSE);
    Entity& thrown = ThrowBattery(*chargeLine->batteryObjectTransform, spreadVector);
    co_await SlideInFreshBattery(charger, chargeLine, Hurried(changeMoneyDelay));
    SetLampRenderer(*chargeLine, false);
    chargeLine->isChargeCompleteEffectPlay = false;
    co_await TweenSystem::WaitTime(Hurried(gameStat->changeMoneyDelayPower * PAY_DELAY));
    gameEvent->onRemovedEntity(thrown);
    gameEvent->onChargedEffectFinished(thrown.transform.Position());
}

Routine BatteryChargeSystem::ChargeCompleteToConveyorIE(ChargerComponent* charger, int chargeIndex) {
    ChargeLine& spot = charger->batterySpots[chargeIndex];
    co_await PauseUnlessHurried(BELT_PAUSE);
    gameEvent->onCompleteCharge(*charger, spot, chargeIndex, false);
    SetLampRenderer(spot, false);
    SetBatteryObjectRenderer(spot, 0);
    // With the pause above this makes 2.5 seconds without a boost, as long as the visible sequence
    // takes with 0.5 + 1 + 1.
    co_await TweenSystem::WaitTime(IsHyperBoost() ? 0.1f : 2);
    spot.isChargeCompleteEffectPlay = false;
}

Routine BatteryChargeSystem::ChargeCompleteEffectToConveyorIE(ChargerComponent* charger, int chargeIndex) {
    ChargeLine& spot = charger->batterySpots[chargeIndex];
    co_await PauseUnlessHurried(BELT_PAUSE);
    // Comes before the slide, while the battery still stands full in its place.
    gameEvent->onCompleteCharge(*charger, spot, chargeIndex, true);
    SetLampRenderer(spot, false);
    co_await SlideInFreshBattery(charger, &spot, Hurried(1));
    co_await TweenSystem::WaitTime(Hurried(1));
    spot.isChargeCompleteEffectPlay = false;
}

Entity& BatteryChargeSystem::ThrowBattery(const Transform& from, const Vector3& spreadVector) {
    Entity& thrown = gameFunction->onSpawnEntityFromPool(Resources().chargedBatterySpreadEffectTemplate);
    thrown.transform.SetPose(from.Position(), from.Rotation());
    RigidBody& body = *thrown.GetComponent<BatterySpreadEffectComponent>()->rigidbody;
    // A kinematic body does not answer to impulses, so this comes before them.
    body.SetKinematic(false);
    body.AddImpulse(spreadVector);
    if (gameStat->batterySpreadFixedVector == Vector3()) {
        body.AddTorqueImpulse(CalculateSupportDatas::GetRandomizeVector() * THROW_TORQUE);
    }
    return thrown;
}

// Runs for each spawned entity and leaves those without a BatteryComponent alone. A pooled battery
// may come back from a throw, so its lifetime, collider and physics are switched off, and its
// label, rotation and scale are put back. It needs a LifeTimeComponent too, which is used without
// a check.
void BatteryChargeSystem::SetupBatteryComponent(Entity& entity) {
    auto* battery = entity.GetComponent<BatteryComponent>();
    if (!battery) return;
    entity.GetComponent<LifeTimeComponent>()->enabled = false;
    battery->collider->SetEnabled(false);
    battery->rigidbody->SetKinematic(true);
    battery->labelRenderer->properties.Set(FillAmountParam, 1.f);
    entity.transform.SetRotation(Resources().bringBatteryTemplate->Prototype().transform.Rotation());
    // A battery that was thrown away last shrank to nothing.
    entity.transform.SetLocalScale(Resources().bringBatteryTemplate->Prototype().transform.LocalScale());
}

}  // namespace stickworks
