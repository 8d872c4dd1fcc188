/*
 * Lays out the shop's skin page, the template of a skin button and the window for a new skin. The
 * page holds a title for each wearing point in the configuration but no skin buttons: its view
 * gets the template and the parent from which they can be made. The template is found by the name
 * "skinButton", which DefineSkinButton gives it, so the two strings have to stay the same.
 * BuildSkinShopTab also builds the new-skin window, which hangs on the HUD's windows and not on
 * the page.
 */
#include "content/screens/shop/SkinShopTab.h"

#include "content/art/Parts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/state/Singleton.h"
#include "ui/shop/ShopUI.h"
#include "ui/skins/SkinShopUIManager.h"
#include "ui/skins/SkinViews.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

constexpr float SKIN_BUTTON_SIZE = 196;
constexpr float PRICE_HEIGHT = 50;
constexpr float FOOTER_HEIGHT = 190;

/// The screens are laid out before the singleton is set up.
const ResourcesData& Configuration() {
    // Returns a reference into the asset, not a copy, so it is good only for as long as the asset
    // stays loaded.
    return *Asset<ResourcesData>(Singleton::ResourceDataPath);
}

/// A strip across the foot of the button that says what the skin costs.
Node PriceTag(Node button, std::string name, const Color& color) {
    // The three tags of a button share this one strip, 196 - 2 * 18 = 160 wide, and would cover
    // each other if shown together. They start hidden for that reason.
    return Pill(button, std::move(name), color).Across(Align::BOTTOM, LIP + 8, PRICE_HEIGHT, 18).Hidden();
}

// Works on the template's root itself, which becomes the button, instead of adding a child for it.
// The parts that differ between skins are bound to SkinButton or stored in it.
void BuildSkinButton(Part root) {
    const Node button = Node(root.Object()).Sized(Vector2(SKIN_BUTTON_SIZE));
    button.Add<Image>(Asset<Sprite>("FrameButton"));
    button.Tinted(WHITE).Blocking().Add<Button>();
    Icon(button, "gloss", "FrameGloss").Fill().Tinted({1, 1, 1, 0.55f});
    auto& view = button.Add<SkinButton>();
    button.Bind(view.rectTransform);

    const Node well = Panel(button, "well", WELL_COLOR).Fill({14, LIP + 14, 14, 14});
    Icon(well, "icon", "").Fill(6).Bind(view.buttonIcon);
    // Inset by 30 where the icon has 6, so it is drawn smaller in the same well. It starts hidden.
    Icon(well, "emptyImage", "").Fill(30).Bind(view.buttonImage).Hidden();

    const Node diamond =
        PriceTag(button, "requireLoopDiamondBackGround", DARK_GLASS).Bind(view.requireLoopDiamondBackGround);
    IconCaption(diamond, "price", "diamond", "", 36)
        .Fill({.left = 6, .right = 10})["text"]
        .Bind(view.requireLoopDiamondText);
    const Node ads = PriceTag(button, "requireAdsBackGround", PURPLE).Bind(view.requireAdsBackGround);
    IconCaption(ads, "count", "ad", "", 36).Fill({.left = 6, .right = 10})["text"].Bind(view.requireAdsCountText);
    const Node map = PriceTag(button, "requireMapResultBackGround", BLUE);
    view.requireMapResultBackGround = &map.Object();
    Icon(map, "planet", "planet").Sized({44, 44});

    // The negative inset lets the outline stand out 10 beyond the button on each side, 216 across.
    // The tick is its child, so hiding outlineImage hides both.
    const Node outline = Icon(button, "outlineImage", "skin.outline").Fill(-10).Hidden();
    view.outlineImage = &outline.Object();
    const Node tick = Pill(outline, "tick", GREEN).At(Align::TOP_RIGHT, {14, 14}, {60, 60});
    Icon(tick, "mark", "MarkCheck").Fill(10).Tinted(WHITE);
}

void BuildNewSkinWindow(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "newSkinGetUI", Phrase{"Skin_NewTitle"}, PURPLE, {760, 960});
    auto& view = window.root.Add<NewSkinGetUI>();
    hud.items.newSkinGetUI = &view;

    const Node stage = Pill(window.body, "glow", Lighter(PURPLE, 0.75f)).At(Align::TOP, {0, -20}, {380, 380});
    Icon(stage, "rays", "sparkle").Fill(-30).Tinted({1, 1, 1, 0.7f});
    Icon(stage, "skinImage", "").Fill(40).Bind(view.skinImage);
    Label(window.body, "hint", Phrase{"Skin_NewHint"}, 40).Across(Align::TOP, -430, 110, 10).Tinted(SLATE).Wrapped();

    const Node close = TextButton(window.body, "newSkinCloseButton", GREEN, Phrase{"Skin_NewClose"})
                           .At(Align::BOTTOM, {0, 24}, {420, 140});
    close.Bind(view.closeButton);
    // The button is bound just before, as it is reached through the view here. The handler keeps a
    // reference to the window's object, which has to live as long as the button does.
    view.closeButton->onClick.Add([&root = window.root.Object()] { root.SetActive(false); });
}

}  // namespace

void BuildSkinShopTab(const Hud& hud, Node page, ShopUI& shopUI) {
    auto& view = page.Add<ShopContent_Skin>();
    shopUI.skinShopUI = &view;
    view.skinButtonTemplate = Asset<Template>("skinButton").get();

    // Under the grid, at the foot of a page that may be far taller than it: who wears what is chosen.
    const Node footer = Panel(page, "footer", WELL_COLOR).Across(Align::BOTTOM, 0, FOOTER_HEIGHT, 10);
    // Three figures of 96 with two gaps of 6 fill the 300 exactly. The crowd ends at 24 + 300 =
    // 324, and the hint beside it starts at 340.
    const Node crowd = footer.Child("crowd").At(Align::LEFT, {24, 0}, {300, 150});
    for (const char* level : {"human.0", "human.4", "human.8"}) Icon(crowd, level, level).Sized({96, 150});
    crowd.Row(6);
    Label(footer, "hint", Phrase{"Skin_Hint"}, 38).Fill({340, 16, 24, 16}).Aligned(Align::LEFT).Wrapped().Tinted(SLATE);

    // The list ends 16 above the footer, so a change to FOOTER_HEIGHT moves both.
    const Node content = ScrollList(page, "skinList").Fill({.bottom = FOOTER_HEIGHT + 16})["content"];
    content.Bind(view.skinButtonsParent);
    // Titles are added in the order of wearingPoints, and pointTitles keeps that order. The
    // point's name is also part of the phrase key, so a new wearing point needs a phrase
    // "Skin_Point_" with its name. The height comes from SkinShopUIManager, which keeps the title
    // and the manager on one value.
    for (const WearingPointType* point : Configuration().wearingPoints) {
        const Node title =
            content.Child("title_" + point->pointName).Sized({600, SkinShopUIManager::POINTTITLE_HEIGHT});
        Label(title, "text", Phrase{"Skin_Point_" + point->pointName}, 46)
            .Fill({.left = SkinShopUIManager::SIDEPADDING + 6})
            .Aligned(Align::LEFT)
            .Tinted(SLATE);
        view.pointTitles.push_back(&title.Get<Widget>());
    }
    BuildNewSkinWindow(hud);
}

void DefineSkinButton(Catalog& catalog) {
    DefineTemplate(catalog, "skinButton", BuildSkinButton);
}

}  // namespace stickworks::screens
