#pragma once

#include "content/screens/hud/Hud.h"
#include "engine/core/Catalog.h"

namespace stickworks {
struct ShopUI;
}

namespace stickworks::screens {

/// The shop's skin page: a grid of skin buttons for each wearing point. Points shopUI.skinShopUI at its view. It also
/// builds the window that shows a new skin.
void BuildSkinShopTab(const Hud& hud, Node page, ShopUI& shopUI);

/// Names the template "skinButton", which the tab's manager makes its buttons from.
void DefineSkinButton(Catalog& catalog);

}  // namespace stickworks::screens
