/*
 * Shows the price of the next planet and leads from a touch on the UFO's button to the cinematic.
 * A touch records the pushed button and its station and, if the screws suffice, raises an event.
 * The start comes with a separate event, onUFOActivate, which relies on that record. Once the
 * cinematic exists it blocks further touches and starts, and updates clear its spent sparks.
 */
#include "production/ufo/UFOStationSystem.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/EntityManager.h"
#include "framework/runtime/Listeners.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"
#include "game/world/AreaInfo.h"
#include "game/world/Layers.h"

namespace stickworks {

void UFOStationSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Add(this, &UFOStationSystem::JudgeButtonPush);
    gameEvent->onUFOActivate.Add(this, &UFOStationSystem::UFOFire);
    gameEvent->onChangeCurrentScrew.Add(this, &UFOStationSystem::RenewUFOScrewUI);
}

void UFOStationSystem::SystemSetupBeforeStart() {
    // Has to come before the display is renewed: the price starts at -1, which even 0 screws would
    // meet.
    currentLoopRequireScrew = gameStat->GetCurrentRequireScrew();
    RenewUFOScrewUI();
}

void UFOStationSystem::OnUpdate(float) {
    if (cinematic) cinematic->ForgetSpentSparks();
}

void UFOStationSystem::RenewUFOScrewUI() {
    // Colour 0 stands for enough screws and 1 for too few; having exactly the price is enough.
    const Color& color = Resources().buttonInteractiveColors[gameStat->currentScrew >= currentLoopRequireScrew ? 0 : 1];
    entityManager->Foreach<UFOStationComponentGroup>([&](auto& group) {
        const UFOStationComponent& station = *group.data1;
        for (Image* image : station.reqTextBG) image->color = color;
        station.screwIcon->color = station.requireText->color = color;
        station.requireText->SetText(ShortAmount(currentLoopRequireScrew));
    });
}

void UFOStationSystem::JudgeButtonPush(Vector3 touchPos) {
    if (cinematic || !gameStat->playable || gameStat->currentArea->currentLevel < 0) return;
    const RaycastHit hit = gameStat->RaycastFromScreen(touchPos, {Layers::UI});
    auto* button = hit ? ComponentOf<Button3DComponent>(hit.collider->Object()) : nullptr;
    auto* station = button ? button->stationComponent->GetComponent<UFOStationComponent>() : nullptr;
    if (!station) return;
    // Stored only after the station is found, so that both pointers are set in the same touch.
    // UFOFire checks the station alone and then uses both.
    pushedButton = button;
    UFOButtonPush(*station);
}

void UFOStationSystem::UFOButtonPush(UFOStationComponent& station) {
    pushedUFOStation = &station;
    if (gameStat->currentScrew < currentLoopRequireScrew) {
        station.screwUIAnimator->Restart("LackScrew");
    } else {
        gameEvent->onUFOButtonPushed();
    }
}

void UFOStationSystem::UFOFire() {
    // The price is checked again, as the screws may have changed between the touch and the
    // activation.
    if (cinematic || !pushedUFOStation || gameStat->currentScrew < currentLoopRequireScrew) return;
    pushedButton->animator->Restart("LoopButton_Push");
    pushedButton->listener->Object().Get<Collider>()->SetEnabled(false);
    // Its first step stores the loop and then pays, within this call, so that nothing is spent in between.
    Routine effect = cinematic.emplace(*this, *pushedUFOStation, currentLoopRequireScrew).GameConnectiveResetEffectIE();
    // Runs up to the first wait. The rest goes on as a tween that works on the object inside
    // cinematic, which therefore must not be reset or replaced meanwhile.
    effect.Step();
    StartTween(std::move(effect));
}

}  // namespace stickworks
