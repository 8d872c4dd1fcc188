/*
 * Lets a priced requirement write its own price on the button; other requirements, or none, leave
 * the button as it is.
 */
#include "ui/skins/SkinViews.h"

namespace stickworks {

void SkinButton::SetRequireText(bool isUnlocked) {
    if (auto* priced = dynamic_cast<ISkinUnlockRequireInfo*>(skinUnlockRequireInfo.data.get())) {
        priced->SetInformation(*this, isUnlocked);
    }
}

}  // namespace stickworks
