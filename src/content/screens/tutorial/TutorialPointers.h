#pragma once

namespace stickworks::screens {

struct Hud;

/// The tutorial's arrow and hands: over the HUD, under the windows.
void BuildTutorialPointers(const Hud& hud);

}  // namespace stickworks::screens
