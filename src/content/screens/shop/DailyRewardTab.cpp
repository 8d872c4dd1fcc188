#include "content/screens/shop/DailyRewardTab.h"

namespace stickworks::screens {

void BuildDailyRewardTab(const Hud& /*hud*/, Node /*page*/, ShopUI& /*shopUI*/) {}

}  // namespace stickworks::screens
