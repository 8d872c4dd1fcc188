/*
 * Lays out the shop window: a tab bar over three pages, of which the product page is built here
 * and the other two have their bodies filled by other builders. BuildShopWindow adds the ShopUI
 * view first, then the pages, then the tabs, because a tab takes the object and the name of its
 * page. The section builders store the addresses of their views in that one ShopUI, through which
 * other code can reach them. The same call also builds the HUD button, the offer pop-ups and the
 * success window.
 */
#include "content/screens/shop/ShopWindow.h"

#include "content/screens/hud/Counters.h"
#include "content/screens/shop/DailyRewardTab.h"
#include "content/screens/shop/Offers.h"
#include "content/screens/shop/ShopParts.h"
#include "content/screens/shop/SkinShopTab.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/shop/ShopUI.h"
#include "ui/shop/ShopViews.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

constexpr Vector2 WINDOW_SIZE{960, 1560};
// The pages start this far down, while the tabs are 12 less, 100 high, which leaves a gap between
// the two.
constexpr float TAB_BAR_HEIGHT = 112;
/// What a page of another feature has to lay itself out in.
constexpr Vector2 PAGE_BODY_SIZE{860, 1220};
/// One to a row, so that the icons and amounts of what a bundle holds are drawn large enough to be read at a glance on
/// a small phone, an amount written in full ("50000") among them.
constexpr Vector2 CARD_SIZE{852, 300};
// Turns the step of 100 between content views into 160, and the amount's font size of 36 into
// 57.6.
constexpr float CONTENT_SCALE = 1.6f;
/// Buttons of the human products beyond the four of their own kinds, for skins.
constexpr int SKIN_SLOTS = 2;
constexpr float SECTION_WIDTH = 852;
constexpr float SECTION_GAP = 18;
constexpr float LIST_MARGIN = 24;
constexpr Vector2 CARD_GAP{20, 20};

// As wide as a section, so that its left-aligned words begin at the same edge as the sections do.
Node Heading(Node list, std::string name, const Phrase& words) {
    return Label(list, std::move(name), words, 44).Sized({SECTION_WIDTH, 64}).Aligned(Align::LEFT).Tinted(SLATE);
}

// The section's root is also its contentRoot, so hiding that object hides the whole offer, its
// button included.
void NoAdsContent(Node list, ShopUI& shop) {
    const Node root = list.Child("noAdsUI").Sized({SECTION_WIDTH, 340});
    auto& content = root.Add<ShopContent_NoAds>();
    content.contentRoot = &root.Object();
    shop.noAdsUI = &content;

    const Node button = ChunkyButton(root, "noAdsPurchaseButton", PURPLE).Fill();
    // Raised by half of LIP, so that the well is centred on the part of the button above that
    // strip.
    const Node well = Pill(button, "well", Lighter(PURPLE, 0.75f)).At(Align::LEFT, {28, LIP / 2}, {250, 250});
    const Node human = Icon(well, "productImage", "").Sized({210, 210});
    Icon(well, "noAds", "no_ads").At(Align::BOTTOM_RIGHT, {18, -14}, {112, 112}).Turned(-10);
    content.purchaseButton = &DressPurchaseButton(button, human);

    const Node side = button.Child("side").Fill({300, LIP, 20, 0});
    Caption(side, "title", Phrase{"Shop_NoAds_Title"}, 52).Across(Align::TOP, -22, 66);
    Caption(side, "note", Phrase{"Shop_NoAds_Note"}, 32).Across(Align::TOP, -88, 44).Tinted(Lighter(PURPLE, 0.8f));
    // At 0.96 the row of four views is 384 wide, which fits the 532 that are left of 852 after the
    // insets of 300 and 20.
    content.purchaseButton->productContentViews = ContentRow(side, {0, -19}, 0.96f);
    BuyPill(side, {260, 66});
}

// Makes one card, named after its index: "purchaseButton0", "purchaseButton1" and so on. The well
// and its image come before DressPurchaseButton, which binds that image. The content views are set
// here afterwards, as DressPurchaseButton does not touch them.
PurchaseButton& ProductCard(Node grid, int index) {
    const Node card = ChunkyButton(grid, "purchaseButton" + std::to_string(index), WHITE).Sized(CARD_SIZE);
    const Node well = Panel(card, "well", Lighter(BLUE, 0.8f)).At(Align::LEFT, {20, LIP / 2}, {250, 250});
    Icon(well, "sparkle", "sparkle").At(Align::TOP_RIGHT, {-14, -12}, {52, 52});
    const Node image = Icon(well, "productImage", "").Sized({210, 210});
    PurchaseButton& view = DressPurchaseButton(card, image);
    // Beside the well: what the bundle holds, over the pill.
    const Node side = card.Child("side").Fill({290, LIP, 20, 0});
    view.productContentViews = ContentRow(side, {0, 40}, CONTENT_SCALE);
    // BuyPill makes its pill in SHADE, so the card sets its own colour on the pill's Image.
    BuyPill(side, {300, 70}).Get<Image>().color = GREEN;
    return view;
}

// The height is worked out from the number of cards: six of 300 with 20 between them make 6 * 320
// - 20 = 1900. A change to SKIN_SLOTS or CARD_SIZE carries through to it.
void HumanProducts(Node list, ShopUI& shop) {
    const Node root =
        list.Child("humanProductUI").Sized({SECTION_WIDTH, (4 + SKIN_SLOTS) * (CARD_SIZE.y + CARD_GAP.y) - CARD_GAP.y});
    auto& content = root.Add<ShopContent_HumanProduct>();
    content.purchaseButtonsRoot = &root.Object();
    shop.humanProductUI = &content;
    // The place of a button in purchaseButtons equals the index in its name: 0 to 3 for the four
    // kinds, then 4 and 5 for skins.
    for (int index = 0; index < 4 + SKIN_SLOTS; ++index) content.purchaseButtons.push_back(&ProductCard(root, index));
    root.Grid(1, CARD_GAP);
    // ShownRows gets the same single column and gap as the grid above. Change them together, or
    // the two will disagree on where a card belongs.
    content.purchaseButtonRows = &root.Add<ShownRows>();
    content.purchaseButtonRows->columns = 1;
    content.purchaseButtonRows->gap = CARD_GAP;
}

// The parts go to two owners. The portrait, the level, the price and the button are bound to this
// section's view, but the words and the lock cover are bound to ShopUI itself.
void HumanLevelUpgrade(Node list, ShopUI& shop) {
    const Node root = Panel(list, "humanMaxLevelUpgradeUI", WELL_COLOR).Sized({SECTION_WIDTH, 290});
    auto& view = root.Add<ShopContent_HumanLevelUpgrade>();
    shop.humanMaxLevelUpgradeUI = &view;

    const Node portrait = Pill(root, "portrait", WHITE).At(Align::LEFT, {24, 0}, {230, 230});
    Icon(portrait, "currentLevelHumanImage", "").Sized({190, 190}).Bind(view.currentLevelHumanImage);
    const Node level = Pill(portrait, "level", INK).At(Align::BOTTOM, {0, -18}, {150, 56});
    Label(level, "unit", "Lv", 28).At(Align::LEFT, {18, -2}, {40, 40}).Tinted(WHITE);
    Label(level, "currentLevelText", "", 40).Fill({.left = 58, .right = 14}).Tinted(YELLOW).Bind(view.currentLevelText);

    const Node words = root.Child("words").Fill({274, 150, 24, 20}).Bind(shop.exchangeWords);
    Label(words, "title", Phrase{"Shop_Level_Title"}, 46).Across(Align::TOP, 0, 60).Aligned(Align::LEFT);
    Label(words, "note", Phrase{"Shop_Level_Note"}, 32)
        .Fill({.top = 64})
        .Aligned(Align::TOP_LEFT)
        .Wrapped()
        .Tinted(SLATE);

    const Node button =
        ChunkyButton(root, "humanLevelUpgradeButton", GREEN).At(Align::BOTTOM_RIGHT, {-24, 22}, {300, 120});
    button.Bind(view.upgradeButton);
    const Node price = IconCaption(button, "price", "diamond", "", 56).Fill({16, LIP, 16, 0});
    price["text"].Bind(view.upgradeButtonText)["icon"].Bind(view.upgradeButtonIcon);
    // Fills the same area as the price, so the two would lie over each other if both were shown.
    // This one starts hidden.
    Caption(button, "maxText", Phrase{"Shop_Max"}, 56)
        .Fill({16, LIP, 16, 0})
        .Tinted(YELLOW)
        .Hidden()
        .Bind(view.maxText);

    // The exchange of diamonds is of no use before the player has any to spare. The cover is opaque, so that none of
    // what it hides shows through behind its own words.
    const Node cover = Panel(root, "exchangeLockRoot", INK).Fill().Blocking().Bind(shop.exchangeLockRoot);
    Icon(cover, "lock", "lock").At(Align::LEFT, {60, 0}, {120, 120});
    Caption(cover, "text", Phrase{"Shop_Exchange_Locked"}, 42).Fill({200, 20, 40, 20}).Wrapped();
}

// The order of the calls is the order of the sections in the list, and each heading has to be
// added just before its section.
Node ShopPage(Node pages, ShopUI& shop) {
    const Node page = pages.Child("shopPage").Fill();
    const Node list = ScrollList(page, "list").Fill()["content"];
    NoAdsContent(list, shop);
    Heading(list, "humansHeading", {"Shop_Humans_Title"});
    HumanProducts(list, shop);
    Heading(list, "levelHeading", {"Shop_Level_Heading"});
    HumanLevelUpgrade(list, shop);
    list.Column(SECTION_GAP).FitHeight(LIST_MARGIN);
    // Takes the same gap and margin as the column above, through the shared constants, so that
    // both layouts place the sections alike.
    shop.productSections = &list.Add<ShownRows>();
    shop.productSections->gap = {0, SECTION_GAP};
    shop.productSections->margin = LIST_MARGIN;
    return page;
}

/// A page that another feature lays out into a body of a known size, in the middle of the page.
Node HostedPage(Node pages, const std::string& name) {
    const Node page = pages.Child(name).Fill();
    page.Child("body").Sized(PAGE_BODY_SIZE);
    return page;
}

/// A page whose body is as wide as that of the others and as high as the page.
Node ListPage(Node pages, const std::string& name) {
    const Node page = pages.Child(name).Fill();
    page.Child("body").Down(Align::TOP, 0, PAGE_BODY_SIZE.x);
    return page;
}

// What TabBar needs to know of a page. The order of these entries is the order of the tabs.
struct TabbedPage {
    Node page;
    Phrase words;
    /// A long list, which shows more of itself on a taller screen. Any other page keeps the window at its own height.
    bool growsWithScreen;
};

// Three tabs of 196 and two gaps of 6 come to 600, the width of the bar, so a fourth would need
// narrower tabs or a wider bar.
void TabBar(const Window& window, ShopUI& shop, const std::vector<TabbedPage>& pages) {
    const Node bar = window.body.Child("tabs").At(Align::TOP_LEFT, {}, {600, TAB_BAR_HEIGHT - 12});
    auto& tabs = bar.Add<ShopTabs>();
    shop.tabs = &tabs;
    tabs.card = &window.card.Get<Widget>();
    // Half of what the design height leaves beside the window's 1560: the space above and below a
    // centred card.
    tabs.cardMargin = (Canvas::DESIGN_SIZE.y - WINDOW_SIZE.y) / 2;
    for (const auto& [page, words, growsWithScreen] : pages) {
        const Node tab = ChunkyButton(bar, page.Object().name + "Tab", WELL_COLOR).Sized({196, TAB_BAR_HEIGHT - 12});
        const Node mark = Slab(tab, "selected", BLUE).Fill();
        Caption(tab, "text", words, 40).Fill({14, LIP + 4, 14, 4});
        // Stays empty for a page that grows with the screen. For the others it is 1560, the
        // window's own height.
        std::optional<float> cardHeight;
        if (!growsWithScreen) cardHeight = WINDOW_SIZE.y;
        tabs.AddTab({&tab.Get<Button>(), &page.Object(), &mark.Object(), cardHeight});
    }
    bar.Row(6, Align::LEFT);
    // Has to follow the loop, since there is no tab 0 to select before one has been added.
    tabs.Select(0);
}

// The face comes first, because the view's icon and text are then looked up in it by name. The
// badge starts hidden.
void ShopButton(const Hud& hud) {
    const Node button = SideButtonFace(hud, hud.SlotButton("shopUIActivateButton", WHITE), "bag", Phrase{"Hud_Shop"});
    ShopActivateButton& view = hud.Control(button, hud.items.shopUIActivateButton);
    button["icon"].Bind(view.buttonIcon);
    button["text"].Bind(view.text);
    button.Bind(view.outLineImage);
    Badge(button, "exclamationIconParent").Hidden().Bind(view.exclamationIconParent);
}

}  // namespace

void BuildShopWindow(const Hud& hud) {
    const Window window =
        ModalWindow(hud.windows, "shopUI", Phrase{"Shop_Title"}, Palette::BLUE, WINDOW_SIZE, CardHeight::Grows);
    auto& view = window.root.Add<ShopUI>();
    hud.items.shopUI = &view;

    const Node counter = DiamondPill(hud, window.body, "loopDiamondText").At(Align::TOP_RIGHT, {-4, -14}, COUNTER_SIZE);
    counter["loopDiamondText"].Bind(view.loopDiamondText);
    counter["icon"].Bind(view.loopDiamondIconTransform);

    const Node pages = window.body.Child("pages").Fill({.top = TAB_BAR_HEIGHT});
    const Node shopPage = ShopPage(pages, view);
    const Node skinPage = ListPage(pages, "skinPage");
    const Node dailyRewardPage = HostedPage(pages, "dailyRewardPage");
    // Both builders get the page's "body" and not the page. The skin page's body is 860 wide and
    // follows the page's height, while that of the daily rewards is fixed at 860 by 1220.
    BuildSkinShopTab(hud, skinPage["body"], view);
    BuildDailyRewardTab(hud, dailyRewardPage["body"], view);
    TabBar(window, view,
           {{shopPage, {"Shop_Tab_Shop"}, true},
            {skinPage, {"Shop_Tab_Skin"}, false},
            {dailyRewardPage, {"Shop_Tab_Daily"}, false}});

    const Node close = window.CloseButton("shopCloseButton");
    close.Bind(view.closeButton);
    // Bind has to come before this line, which reaches the button through the view. The capture
    // refers to the window's object itself and not to the local Window, which is gone by the time
    // the button is pressed. The window is switched off, not destroyed, so its views stay in
    // place.
    view.closeButton->onClick.Add([&root = window.root.Object()] { root.SetActive(false); });

    ShopButton(hud);
    BuildOfferPopUps(hud);
    BuildPurchaseSuccessWindow(hud);
}

}  // namespace stickworks::screens
