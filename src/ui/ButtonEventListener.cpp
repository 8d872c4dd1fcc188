/*
 * Passes a button's push to the current run's events, or drops it when there is none.
 */
#include "ui/ButtonEventListener.h"

#include "game/state/GameEvent.h"

namespace stickworks {

void ButtonEventListener::Push_Button() const {
    if (gameEvent) gameEvent->onUIButtonPushed();
}

}  // namespace stickworks
