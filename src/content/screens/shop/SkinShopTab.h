#pragma once

#include "content/screens/hud/Hud.h"

namespace stickworks {
struct ShopUI;
}

namespace stickworks::screens {

/// The shop's skin page: a grid of skin buttons for each wearing point. Points shopUI.skinShopUI at its view.
void BuildSkinShopTab(const Hud& hud, Node page, ShopUI& shopUI);

}  // namespace stickworks::screens
