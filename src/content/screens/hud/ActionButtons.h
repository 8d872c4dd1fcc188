#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks {
class AUpgradeButton;
}  // namespace stickworks

namespace stickworks::screens {

/// What a price strip shows while an advertisement stands in for the price.
void AddAdOffer(Node strip, AUpgradeButton& view);

/// The row under the tray: add, merge, income and the free human.
void BuildActionButtons(const Hud& hud);
void BuildBoostButton(const Hud& hud);

}  // namespace stickworks::screens
