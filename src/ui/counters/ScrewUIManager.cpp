/*
 * Turns a ship's delivery into an icon that flies from the ship's screen point to the screw
 * counter, and raises onGetScrew when it lands. One list holds the effects in flight: spawning
 * extends it, the frame update walks it and landing shortens it. A delivery that is out of view,
 * or that comes once the run is ending, skips the flight and is granted at once.
 */
#include "ui/counters/ScrewUIManager.h"

#include "engine/widgets/Text.h"
#include "game/components/EffectComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"
#include "ui/AllCanvases.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/Motion.h"

namespace stickworks {
namespace {

constexpr float SCREW_EFFECT_PERIOD = 1;

}  // namespace

void ScrewUIManager::SetupEvent() {
    gameEvent->onChangeCurrentScrew.Add(this, &ScrewUIManager::RenewScrewText);
    gameEvent->onShipBroughtScrew.Add(this, &ScrewUIManager::SpawnScrewEffect);
    gameEvent->onGameConnectiveResetPrepare.Add(this, &ScrewUIManager::LandAllScrews);
}

void ScrewUIManager::SetupAfterLoadSaveData() {
    ScrewUIActivate(Saved().currencyUnlockInfo.isUnlock_Screw);
    RenewScrewText();
}

void ScrewUIManager::OnUpdate(float deltaTime) {
    const Vector3 counter = mainGameCanvasItems->screwIconTransform->Position();
    // Runs backwards because Arrive erases the current entry: those that shift down have already
    // been stepped. The signed index lets an empty list start at -1 and skip the loop.
    for (auto i = std::ssize(screwGetEffectComponents) - 1; i >= 0; --i) {
        ScrewGetEffectComponent& effect = *screwGetEffectComponents[i];
        const float progress = FlyIcon(*effect.rootTransform, effect.startPosition, counter, effect.movementTimeCount,
                                       SCREW_EFFECT_PERIOD, deltaTime);
        effect.rootTransform->SetLocalScale(Lerp(effect.startScale, effect.endScale, progress));
        if (progress == 1) Arrive(effect);
    }
}

void ScrewUIManager::ScrewUIActivate(bool isActive) {
    mainGameCanvasItems->machineUpgradeButtonParent->SetActive(isActive);
    PlaceCounter(*mainGameCanvasItems->screwUIParent, isActive);
}

void ScrewUIManager::RenewScrewText() {
    mainGameCanvasItems->screwText->SetText(ShortAmount(gameStat->currentScrew));
}

void ScrewUIManager::SpawnScrewEffect(ShipComponent& shipComponent) {
    const int amount = shipComponent.shipType->getScrewAmount;
    if (isRunEnding || !gameStat->IsVisible(shipComponent.owner->transform.Position()))
        return gameEvent->onGetScrew(amount);

    Entity& entity = SpawnEffect(Resources().screwGetUIEffectTemplate, *allCanvases->UIEffectsParent);
    auto& effect = *entity.GetComponent<ScrewGetEffectComponent>();
    effect.amountText->SetText("+" + ShortAmount(amount));
    effect.screwAmount = amount;
    // A pooled effect may still hold the values of its last flight, so time, position and scale
    // are set again before it is announced.
    effect.movementTimeCount = 0;
    effect.startPosition = ScreenPointOf(shipComponent.screwObject->transform.Position());
    effect.rootTransform->SetPosition(effect.startPosition);
    effect.rootTransform->SetLocalScale(effect.startScale);
    screwGetEffectComponents.push_back(&effect);
    gameEvent->onSpawnedEntity(entity);
}

void ScrewUIManager::Arrive(ScrewGetEffectComponent& effect) {
    // Off the list first, so that no later step moves an effect that has been handed back.
    std::erase(screwGetEffectComponents, &effect);
    gameEvent->onGetScrew(effect.screwAmount);
    gameEvent->onRemovedEntity(*effect.owner);
}

void ScrewUIManager::LandAllScrews() {
    // Set before the list is emptied, so that a delivery from here on starts no new flight. Each
    // Arrive shortens the list, which ends the loop with every amount granted.
    isRunEnding = true;
    while (!screwGetEffectComponents.empty()) Arrive(*screwGetEffectComponents.back());
}

}  // namespace stickworks
