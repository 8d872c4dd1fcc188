/*
 * Shows the confirmation when the UFO event arrives and hides it on a click of yes, no or close,
 * all through WindowForceActivate, so that the hub's forced closing takes the same path.
 */
#include "ui/loop/NextPlanetUIManager.h"

#include "game/state/GameEvent.h"
#include "ui/MainGameCanvasItems.h"

namespace stickworks {

void NextPlanetUIManager::SetupEvent() {
    gameEvent->onUFOButtonPushed.Add([this] { WindowForceActivate(true); });
}

void NextPlanetUIManager::SetupButtonListeners() {
    const NextPlanetUI& window = *mainGameCanvasItems->moveNextPlanetConfirmUI;
    BindClick(*window.yesButton, [this] {
        // Closed first, so that whatever listens to onUFOActivate finds the window gone.
        WindowForceActivate(false);
        gameEvent->onUFOActivate();
    });
    for (Button* button : {window.noButton, window.closeButton})
        BindClick(*button, [this] { WindowForceActivate(false); });
}

void NextPlanetUIManager::WindowForceActivate(bool isActive) {
    mainGameCanvasItems->moveNextPlanetConfirmUI->Object().SetActive(isActive);
}

}  // namespace stickworks
