#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The developers' shortcuts. Builds nothing unless the CMake option STICKWORKS_DEBUG_PANEL is on.
void BuildDebugPanel(const Hud& hud);

}  // namespace stickworks::screens
