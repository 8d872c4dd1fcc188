/*
 * Cross-fades a ship's rower between a resting and a rowing animation state when the stop and
 * start events arrive, which ShipStationSystem raises.
 */
#include "production/ship/RowerSystem.h"

#include "engine/animation/Animator.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"

namespace stickworks {
namespace {

constexpr NameId shittingIdleHash = "ShittingIdle";
constexpr NameId paddingHash = "Padding";
constexpr float statePeriod = 0.1f;

void FadeRowersTo(const Entity& ship, NameId state) {
    // Both events come for ships of every kind, so a ship without a RowerComponent is passed over.
    if (auto* rower = ship.GetComponent<RowerComponent>()) rower->animator->CrossFadeNormalized(state, statePeriod);
}

}  // namespace

void RowerSystem::SetupEvents() {
    gameEvent->onShipStopped.Add([](Entity&, Entity& ship) { FadeRowersTo(ship, shittingIdleHash); });
    gameEvent->onShipStarted.Add([](Entity&, Entity& ship) { FadeRowersTo(ship, paddingHash); });
}

}  // namespace stickworks
