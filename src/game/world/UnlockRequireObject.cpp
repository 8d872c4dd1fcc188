#include "game/world/UnlockRequireObject.h"

#include "engine/widgets/Image.h"

namespace stickworks {

bool UnlockRequireObject::IsHeldBack() const {
    return lockIconRenderer->Object().IsActiveSelf();
}

void UnlockRequireObject::SetHeldBack(bool heldBack) {
    lockIconRenderer->Object().SetActive(heldBack);
    unlockRequireInfo.data->SetInformation(*this, !heldBack);
}

}  // namespace stickworks
