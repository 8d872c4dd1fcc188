/*
 * Builds the pieces that purchase buttons have in common: a row of content icons with amounts, a
 * price-off tag with a clock, and a buy pill. Nodes are added under the parent that is passed in,
 * and their parts are bound into view structs through which other code can reach them.
 * DressPurchaseButton takes its clock from Clock and finds the text again by the name it handed
 * over.
 */
#include "content/screens/shop/ShopParts.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"

namespace stickworks::screens {

using namespace Palette;

std::vector<ProductContentView> ContentRow(Node parent, const Vector2& middle, float scale) {
    constexpr float AMOUNT = 42;
    constexpr float ICON = CONTENT_HEIGHT - AMOUNT;
    const Node row = parent.Child("contents").At(Align::CENTER, middle, {CONTENT_STEP * CONTENT_VIEWS, CONTENT_HEIGHT});
    row.Get<Transform>().SetLocalScale(Vector3(scale, scale, 1));
    std::vector<ProductContentView> views;
    // With four views the x places are -150, -50, 50 and 150, which centres the row. An icon is
    // 104 - 42 = 62 high with its middle at 21, so it covers 52 down to -10, and its amount takes
    // -10 down to -52: together just the row's height.
    for (int i = 0; i < CONTENT_VIEWS; ++i) {
        // The icons stand above the row's middle, their amounts below them.
        const Vector2 place(CONTENT_STEP * (i - (CONTENT_VIEWS - 1) / 2.f), AMOUNT / 2);
        ProductContentView view{.anchor = {0, place.y}};
        const Node icon = Icon(row, "content" + std::to_string(i), "").At(Align::CENTER, place, Vector2(ICON));
        icon.Bind(view.contentImage);
        Caption(icon, "getAmountText", "", 36)
            .At(Align::BOTTOM, {0, -AMOUNT}, {CONTENT_STEP, AMOUNT})
            .Bind(view.getAmountText);
        views.push_back(view);
    }
    return views;
}

PurchaseButton& DressPurchaseButton(Node button, Node productImage) {
    auto& view = button.Add<PurchaseButton>();
    button.Bind(view.button);
    productImage.Bind(view.productImage);

    // The tag starts hidden. The clock hangs on the tag and not on the ribbon, so it hides with
    // the tag but stays level while the ribbon is turned. It starts at 150, where the tag's width
    // ends.
    const Node tag = button.Child("priceOffRoot").At(Align::TOP_LEFT, {10, -10}, {150, 92}).Hidden();
    tag.Bind(view.priceOffRoot);
    const Node ribbon = Slab(tag, "ribbon", RED).Fill().Turned(-8);
    Caption(ribbon, "priceOffText", "", 40).Fill({10, 34, 10, 4}).Bind(view.priceOffText);
    Caption(ribbon, "off", Phrase{"Shop_Off"}, 26).Across(Align::BOTTOM, 16, 30).Tinted(YELLOW);
    const Node clock = Clock(tag, "priceOffRemainText", 30).At(Align::TOP_LEFT, {150, -4}, {132, 48});
    clock["priceOffRemainText"].Bind(view.priceOffRemainText);
    return view;
}

Node BuyPill(Node button, const Vector2& size) {
    const Node pill = Pill(button, "buyPill", SHADE).At(Align::BOTTOM, {0, LIP + 14}, size);
    Caption(pill, "text", Phrase{"Shop_Buy"}, size.y * 0.62f).Fill({16, 2, 16, 2});
    return pill;
}

Node Clock(Node parent, const std::string& name, float fontSize) {
    const Node pill = Pill(parent, name + "Pill", INK);
    Caption(pill, name, "00:00", fontSize).Fill({12, 2, 12, 2}).Tinted(YELLOW);
    return pill;
}

}  // namespace stickworks::screens
