#pragma once

#include "engine/core/NameId.h"
#include "game/components/MachineComponents.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

/// How full a battery or a meter looks, from 0 to 1.
inline constexpr NameId FillAmountParam = "_FillAmount";

/// Turns the energy that reaches a charger into batteries, one spot after another. A full battery is cashed, or handed
/// to the charger's belt; off the screen both happen without the show.
class BatteryChargeSystem : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void BatteryCharge(PowerGeneratorComponent& generator);
    void ChargeCompleteEffect(ChargerComponent& charger);
    void SetupBatteryComponent(Entity& entity);

    Routine ChargeCompleteIE(ChargeLine* chargeLine);
    Routine ChargeCompleteEffectIE(ChargerComponent* charger, ChargeLine* chargeLine, Vector3 spreadVector,
                                   float changeMoneyDelay);
    Routine ChargeCompleteToConveyorIE(ChargerComponent* charger, int chargeIndex);
    Routine ChargeCompleteEffectToConveyorIE(ChargerComponent* charger, int chargeIndex);
    Entity& ThrowBattery(const Transform& from, const Vector3& spreadVector);
};

}  // namespace stickworks
