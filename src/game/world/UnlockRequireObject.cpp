/*
 * Keeps a sign's held-back state in its padlock's active flag alone, so no second field can
 * disagree with what is drawn.
 */
#include "game/world/UnlockRequireObject.h"

#include <fmt/format.h>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/world/AreaQueries.h"

namespace stickworks {

bool UnlockRequireObject::IsHeldBack() const {
    return lockIconRenderer->Object().IsActiveSelf();
}

void UnlockRequireObject::SetHeldBack(bool heldBack) {
    lockIconRenderer->Object().SetActive(heldBack);
    const auto& before = unlockInAdvance_machineList;
    heldBackCountText->SetText(fmt::format("{}/{}", CountOpen(before), before.size()));
    // With 1 of 3 machines open it reads 1/3. Once none is locked the count goes, even if the
    // padlock stays.
    heldBackCountText->Object().SetActive(heldBack && IsAnyLocked(before));
    unlockRequireInfo.data->SetInformation(*this, !heldBack);
}

}  // namespace stickworks
