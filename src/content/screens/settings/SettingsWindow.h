#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks::screens {

/// The window of sound, vibration and language, and the HUD's button that opens it.
void BuildSettingsWindow(const Hud& hud);

}  // namespace stickworks::screens
