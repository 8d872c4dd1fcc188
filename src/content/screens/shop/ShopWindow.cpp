#include "content/screens/shop/ShopWindow.h"

#include "content/screens/shop/DailyRewardTab.h"
#include "content/screens/shop/SkinShopTab.h"
#include "ui/shop/ShopUI.h"

namespace stickworks::screens {

void BuildShopWindow(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "shopUI", Phrase{"Shop_Title"}, Palette::BLUE, {960, 1560});
    auto& view = window.root.Add<ShopUI>();
    hud.items.shopUI = &view;

    const Node pages = window.body.Child("pages").Fill();
    BuildSkinShopTab(hud, pages.Child("skinPage").Fill(), view);
    BuildDailyRewardTab(hud, pages.Child("dailyRewardPage").Fill(), view);
}

}  // namespace stickworks::screens
