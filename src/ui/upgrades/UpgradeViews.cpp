/*
 * Keeps a machine card's lock state in its icon, which SetLocked switches and the drawing code
 * reads back.
 */
#include "ui/upgrades/UpgradeViews.h"

#include "engine/widgets/Image.h"

namespace stickworks {

bool MachineUpgradeButton::IsLocked() const {
    return lockIcon->Object().IsActiveSelf();
}

void MachineUpgradeButton::SetLocked(bool locked) {
    lockIcon->Object().SetActive(locked);
    levelUIsParent->SetActive(!locked);
}

void MachineUpgradeButton::SetGraphic(bool isActive) {
    AUpgradeButton::SetGraphic(isActive);
    // Comes after the base call, so that isActive cannot light up a locked card.
    if (IsLocked()) MainElementsSetInteractive(false);
}

}  // namespace stickworks
