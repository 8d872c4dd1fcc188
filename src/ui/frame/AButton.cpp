/*
 * Draws a button as its manager asks, unless a force mode overrides that: unActive hides the
 * object, and any other forced mode leaves it visible but not interactable.
 */
#include "ui/frame/AButton.h"

#include "engine/widgets/Image.h"
#include "game/state/Singleton.h"

namespace stickworks {

void AButton::OnAttach() {
    button = Object().Get<Button>();
    // Added if absent, so that IsForced can read it without a null test.
    forcedInteractive = &Object().GetOrAdd<ForcedInteractive>();
}

void AButton::RenewButtonInteractable(bool isActive) {
    SetGraphic(isActive);
    SetOtherGraphic(isActive);
}

void AButton::SetColor(Graphic& graphic, bool isActive) {
    graphic.color = Resources().buttonInteractiveColors[isActive ? 0 : 1];
}

void AButton::SetGraphic(bool isActive) {
    Object().SetActive(!IsForcedHidden());
    if (!IsForcedHidden()) MainElementsSetInteractive(isActive && !IsForced());
}

void AButton::MainElementsSetInteractive(bool isActive) {
    button->interactable = isActive;
    if (buttonIcon) SetColor(*buttonIcon, isActive);
}

}  // namespace stickworks
