#include "production/stations/BatterySpread.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/components/EffectComponents.h"
#include "game/state/SharedRecords.h"

namespace stickworks {

void BatterySpread(BatteryComponent& battery) {
    BatterySpread(battery, Dice().InBox({-3, 10, -3}, {3, 10, 3}));
}

void BatterySpread(BatteryComponent& battery, const Vector3& impulse) {
    battery.collider->SetEnabled(true);
    battery.rigidbody->SetKinematic(false);
    battery.rigidbody->AddImpulse(impulse);
    battery.rigidbody->AddTorqueImpulse(CalculateSupportDatas::GetRandomizeVector() * 10.f);
    battery.owner->GetComponent<LifeTimeComponent>()->enabled = true;
}

}  // namespace stickworks
