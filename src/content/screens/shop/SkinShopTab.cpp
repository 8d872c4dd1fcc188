#include "content/screens/shop/SkinShopTab.h"

namespace stickworks::screens {

void BuildSkinShopTab(const Hud& /*hud*/, Node /*page*/, ShopUI& /*shopUI*/) {}

}  // namespace stickworks::screens
