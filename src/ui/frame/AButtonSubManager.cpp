/*
 * Looks up a manager's registered buttons and ties held buttons to their repeaters.
 */
#include "ui/frame/AButtonSubManager.h"

#include "framework/runtime/Listeners.h"
#include "ui/frame/HoldRepeater.h"

namespace stickworks {

// The first match wins; an unknown name gives null.
SceneObject* AButtonSubManager::GetButtonObject(const std::string& buttonName) const {
    for (const Button* button : usedButtons) {
        if (button->Object().name == buttonName) return &button->Object();
    }
    return nullptr;
}

// The listeners keep the repeater's address, so it must outlive them.
void AButtonSubManager::BindHold(HoldableButton& button, HoldRepeater& repeater) {
    Listen(button.onPointerDown, &repeater, &HoldRepeater::Press);
    Listen(button.onPointerUp, &repeater, &HoldRepeater::Release);
}

}  // namespace stickworks
