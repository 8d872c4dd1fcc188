/*
 * Turns a battery held in place into a loose physics body and throws it, upward at random or
 * aside, while a separate routine can shrink it in flight.
 */
#include "production/stations/BatterySpread.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/components/EffectComponents.h"
#include "game/state/SharedRecords.h"
#include "game/systems/TweenSystem.h"

namespace stickworks {
namespace {

/// Shorter than the lifetime of a thrown battery.
constexpr float SHRINK_TIME = 0.5f;
/// Sideways, a little up and toward the camera.
constexpr Vector3 HOP_ASIDE{1, 0.6f, 0.3f};

}  // namespace

void BatterySpread(BatteryComponent& battery) {
    BatterySpread(battery, Dice().InBox({-3, 10, -3}, {3, 10, 3}));
}

void BatterySpread(BatteryComponent& battery, const Vector3& impulse) {
    battery.collider->SetEnabled(true);
    // Must come before the impulses, since a kinematic body does not respond to them.
    battery.rigidbody->SetKinematic(false);
    battery.rigidbody->AddImpulse(impulse);
    battery.rigidbody->AddTorqueImpulse(CalculateSupportDatas::GetRandomizeVector() * 10.f);
    battery.owner->GetComponent<LifeTimeComponent>()->enabled = true;
}

void BatteryHopAside(BatteryComponent& battery) {
    // The impulse ends up between 1 and 1.5 sideways and between 0.3 and 0.9 upward.
    BatterySpread(battery, HOP_ASIDE + Dice().InBox({0, -0.3f, 0}, {0.5f, 0.3f, 0}));
}

Routine ShrinkThrownBattery(BatteryComponent* battery, float delay) {
    Transform& body = battery->owner->transform;
    const Vector3 size = body.LocalScale();
    co_await TweenSystem::WaitTime(delay);
    // Shrinks slowly at first, then faster: halfway through, the battery still has 0.75 of its
    // size.
    co_await TweenSystem::Tween(SHRINK_TIME, [&](float share) { body.SetLocalScale(size * (1 - share * share)); });
}

}  // namespace stickworks
