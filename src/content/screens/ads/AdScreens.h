#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The window that hands over what was earned while the player was away.
void BuildOfflineEarningWindow(const Hud& hud);
/// A card under the counters that counts down to an ad break. It takes no touch.
void BuildAdBreakNotice(const Hud& hud);

}  // namespace stickworks::screens
