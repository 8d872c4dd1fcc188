/*
 * Builds the offer pop-ups, their HUD buttons, the window after a purchase and the small 3D scene
 * that one pop-up shows as a picture. Each pop-up builder makes a window and a view, publishes the
 * view in hud.items and lets shared helpers fill fields of IDiscountPopUpUI. DefineOfferPreview
 * has to register the scene before BuildOfferPopUps runs, because GetHumanPopUp looks it up by
 * name. That view gets the template, a parent for the scene and an image without a picture.
 */
#include "content/screens/shop/Offers.h"

#include "content/art/Parts.h"
#include "content/art/stickman/StickMan.h"
#include "content/screens/hud/Slots.h"
#include "content/screens/shop/ShopParts.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/world/Layers.h"
#include "ui/AllCanvases.h"
#include "ui/frame/OpenCloseButton.h"
#include "ui/shop/OfferViews.h"

namespace stickworks::screens {
namespace {

using namespace Palette;

constexpr const char* PREVIEW_TEMPLATE = "getHumanPopUpPreview";
// Has the same proportions as PREVIEW_SIZE, so the picture is not stretched. Change the two
// together.
constexpr glm::ivec2 PREVIEW_PIXELS{720, 400};
constexpr Vector2 PREVIEW_SIZE{720, 400};
/// Far below the workshop, where no other camera looks; it draws only its own layer besides.
constexpr Vector3 PREVIEW_PLACE{0, -400, 0};

/// Two runners on a track under a pale sky, filmed from the front and a little above.
void BuildPreview(Part root) {
    auto& preview = root.Add<GetHumanPopUpPreviewBehaviors>();
    // What is to be filmed hangs from stage, because the camera below draws nothing but this
    // layer.
    const Part stage = root.OnLayer(Layers::PREVIEW);
    // The lawn is 0.3 thick and centred at -0.15, which puts its top at height 0. The lanes reach
    // up to 0.045 and the stripes to 0.06, so no two tops share a plane, where they would flicker.
    stage.Child("lawn", RoundedBox({7, 0.3f, 5}, 0.12f).Painted(Rgb(0x9FDB8A))).At(0, -0.15f, 0);
    for (const float side : {-1.f, 1.f}) {
        stage.Child(side < 0 ? "lane1" : "lane2", RoundedBox({1.3f, 0.05f, 4.6f}, 0.02f).Painted(Rgb(0xE98A5E)))
            .At(0.8f * side, 0.02f, 0);
    }
    // The six stripes lie from -2 to 2 in steps of 0.8, within the 4.6 units of the lanes' length.
    for (int i = 0; i < 6; ++i) {
        stage.Child("stripe" + std::to_string(i), Box({3.6f, 0.06f, 0.08f}).Painted(WHITE)).At(0, 0.03f, -2 + 0.8f * i);
    }

    // Each figure is turned half round to face the camera, which stands at negative z. Its
    // renderer and animator go into the slot passed in, where the preview can reach them.
    const auto runner = [&](const std::string& name, float side, int level, PreviewHumanBehaviors& behaviors) {
        const StickMan man =
            BuildStickMan(stage.Child(name).At(0.8f * side, 0.05f, 0).Turned(0, 180, 0).Object(), level);
        behaviors = {man.renderer, man.animator};
    };
    // The lowest and the highest level run side by side, each in the middle of its lane.
    runner("previewHuman1", -1, 0, preview.previewHuman1);
    runner("previewHuman2", 1, STICK_MAN_LEVELS - 1, preview.previewHuman2);

    // From 1.5 up and 4.4 away, a tilt of 10 degrees aims at a height of about 0.72 over the
    // middle of the track: 1.5 - 4.4 * tan(10°). Moving the camera calls for a new tilt.
    Camera& camera = root.Child("camera").At(0, 1.5f, -4.4f).Turned(10, 0, 0).Add<Camera>();
    camera.fieldOfView = 24;
    camera.layers = {Layers::PREVIEW};
    camera.backdrop = Camera::Backdrop::Color;
    camera.backdropColor = Rgb(0xCFEAFF);
    // With a target of its own the camera draws into the texture and not onto the screen.
    camera.target = std::make_shared<RenderTexture>(RenderTexture{PREVIEW_PIXELS});
    preview.camera = &camera;
}

Node OfferPurchaseButton(Node body, const std::string& name, const Color& color, IDiscountPopUpUI& popUp) {
    const Node button = ChunkyButton(body, name + "PurchaseButton", color).At(Align::BOTTOM, {0, 0}, {560, 170});
    const Node image = Icon(button, "productImage", "").At(Align::LEFT, {24, LIP / 2}, {120, 120});
    // The icon is made first, without a sprite, because DressPurchaseButton takes its node along
    // with the button.
    popUp.purchaseButton = &DressPurchaseButton(button, image);
    Caption(button, "text", Phrase{"Shop_Buy"}, 72).Fill({150, LIP, 40, 0});
    return button;
}

// The distance from the top of the body is given as a positive number and negated here: 430 puts
// the clock at -430 and the words 10 lower.
void TimeLimit(Node body, IDiscountPopUpUI& popUp, float top) {
    const Node clock = Clock(body, "timeLimitText", 48).At(Align::TOP, {80, -top}, {220, 70});
    clock["timeLimitText"].Bind(popUp.timeLimitText);
    Caption(body, "limited", Phrase{"Offer_Limited"}, 44).At(Align::TOP, {-130, -top - 10}, {240, 56}).Tinted(RED);
}

/// The rate that a pop-up's price-off starts with, large in a corner.
void RateStamp(Node card, const std::string& rate) {
    // Placed 30 units out to the left and upward, so that it sticks out over the card's corner.
    const Node stamp = Pill(card, "rate", RED).At(Align::TOP_LEFT, {-30, 30}, {190, 190}).Turned(-12);
    Caption(stamp, "percent", rate, 64).Across(Align::CENTER, 16, 80, 10);
    Caption(stamp, "off", Phrase{"Shop_Off"}, 40).Across(Align::CENTER, -42, 50, 20).Tinted(YELLOW);
}

void GetHumanPopUp(const Hud& hud) {
    const Window window =
        ModalWindow(hud.windows, "getHumanPopUpUI", Phrase{"Offer_GetHuman_Title"}, ORANGE, {900, 1200});
    auto& view = window.root.Add<GetHumanPopUpUI>();
    hud.items.getHumanPopUpUI = &view;
    view.priceOffTag = "human.3";
    window.CloseButton("getHumanPopUpCloseButton").Bind(view.closeButton);

    const Node frame = Panel(window.body, "previewFrame", INK).Across(Align::TOP, 0, PREVIEW_SIZE.y + 16, 20);
    Icon(frame, "previewImage", "").Sized(PREVIEW_SIZE).Bind(view.previewImage);
    Caption(frame, "fast", Phrase{"Offer_GetHuman_Fast"}, 40).At(Align::BOTTOM_RIGHT, {-20, 14}, {360, 50});
    // A bare pointer keeps nothing alive, so the template has to last for as long as the view may
    // use it.
    view.getHumanPopUpPreviewBehaviors = Asset<Template>(PREVIEW_TEMPLATE).get();
    // Hung from hud.screens and not from the window, since the scene has its own place in the
    // world.
    view.previewParent = &hud.screens.AddChild("getHumanPopUpPreview");
    view.previewParent->transform.SetPosition(PREVIEW_PLACE);

    TimeLimit(window.body, view, PREVIEW_SIZE.y + 44);
    // The clock starts at 444 and is 70 high, which leaves 26 units between its end at 514 and
    // this panel at 540.
    const Node well = Panel(window.body, "contents", WELL_COLOR).Across(Align::TOP, -(PREVIEW_SIZE.y + 140), 190, 40);
    view.productContentViews = ContentRow(well, {}, 1.5f);
    OfferPurchaseButton(window.body, "getHumanPopUp", GREEN, view);
    // A fixed text without a link to priceOffTag, so a change of the discount has to be made here
    // as well.
    RateStamp(window.card, "50%");
}

void NoAdsPopUp(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "noAdsPopUpUI", Phrase{"Offer_NoAds_Title"}, PURPLE, {900, 1200});
    auto& view = window.root.Add<NoAdsPopUpUI>();
    hud.items.noAdsPopUpUI = &view;
    view.priceOffTag = "removeads";
    window.CloseButton("noAdsPopUpCloseButton").Bind(view.closeButton);

    const Node stage = Panel(window.body, "stage", Lighter(PURPLE, 0.75f)).Across(Align::TOP, 0, 340, 20);
    Icon(stage, "noAds", "no_ads").At(Align::CENTER, {-130, 0}, {260, 260});
    Icon(stage, "humanIcon", "").At(Align::CENTER, {150, 0}, {250, 250}).Bind(view.humanIcon);
    Caption(window.body, "note", Phrase{"Shop_NoAds_Note"}, 40).Across(Align::TOP, -350, 60);

    // From the top down, the stage ends at 340, the note takes 350 to 410, the clock 430 to 500
    // and the contents 520 to 710. The offsets are fixed, so a taller part needs new ones for
    // those below it.
    TimeLimit(window.body, view, 430);
    const Node well = Panel(window.body, "contents", WELL_COLOR).Across(Align::TOP, -520, 190, 40);
    view.productContentViews = ContentRow(well, {}, 1.5f);
    OfferPurchaseButton(window.body, "noAdsPopUp", PURPLE, view);
    RateStamp(window.card, "30%");
}

// Unlike the other two pop-ups, this one sets no priceOffTag and carries no rate stamp.
void BoostPopUp(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "boostPopUpUI", Phrase{"Offer_Boost_Title"}, PURPLE, {900, 1040});
    auto& view = window.root.Add<BoostPopUpUI>();
    hud.items.boostPopUpUI = &view;
    window.CloseButton("boostPopUpCloseButton").Bind(view.closeButton);

    const Node stage = Pill(window.body, "stage", Lighter(YELLOW, 0.5f)).At(Align::TOP, {0, 0}, {300, 300});
    Icon(stage, "bolt", "bolt").Sized({220, 220});
    Caption(window.body, "note", Phrase{"Offer_Boost_Note"}, 42).Across(Align::TOP, -310, 60);
    // Without a price-off there is no clock to show.
    Label(window.body, "timeLimitText", "", 10).Hidden().Bind(view.timeLimitText);
    const Node well = Panel(window.body, "contents", WELL_COLOR).Across(Align::TOP, -390, 190, 40);
    view.productContentViews = ContentRow(well, {}, 1.5f);
    OfferPurchaseButton(window.body, "boostPopUp", PURPLE, view);
}

// View is deduced from the field, so one template serves both buttons. A type used here needs the
// fields buttonIcon and timeLimitText.
template <class View>
void OfferButton(const Hud& hud, const std::string& name, View*& field, const Color& color, const std::string& sprite) {
    const Node button = hud.SlotButton(name, color);
    View& view = hud.Control(button, field);
    Icon(button, "icon", sprite).At(Align::TOP, {0, -8}, {80, 80}).Bind(view.buttonIcon);
    const Node clock = Clock(button, "timeLimitText", 30).At(Align::BOTTOM, {0, -14}, {SIDE_BUTTON_SIZE.x + 4, 44});
    clock["timeLimitText"].Bind(view.timeLimitText);
    Pill(button, "sale", RED).At(Align::TOP_RIGHT, {18, 18}, {78, 46}).Turned(10);
    Caption(button["sale"], "text", Phrase{"Shop_Off"}, 26).Fill(4);
}

}  // namespace

void BuildPurchaseSuccessWindow(const Hud& hud) {
    const Window window = ModalWindow(hud.windows, "purchaseSuccessUI", Phrase{"Purchase_Title"}, GREEN, {880, 760});
    auto& view = window.root.Add<PurchaseSuccessUI>();
    hud.canvases.purchaseSuccessUI = &view;

    Label(window.body, "message", Phrase{"Purchase_Message"}, 44).Across(Align::TOP, 0, 70);
    const Node well = Panel(window.body, "contents", WELL_COLOR).Across(Align::TOP, -90, 230, 20);
    Icon(well, "rays", "sparkle").At(Align::TOP_LEFT, {16, -16}, {64, 64});
    view.productContentViews = ContentRow(well, {}, 1.5f);

    const Node ok = TextButton(window.body, "okButton", GREEN, Phrase{"Purchase_Ok"}, 64);
    // At answers the button's node, so the component lands on the button itself, and BindWindow
    // then makes it close this window.
    view.okButton = &ok.At(Align::BOTTOM, {}, {380, 150}).Add<OpenCloseButton>();
    view.okButton->BindWindow(window.root.Get<Transform>(), /*opens=*/false);
}

// The boost offer gets a pop-up but no HUD button here.
void BuildOfferPopUps(const Hud& hud) {
    GetHumanPopUp(hud);
    NoAdsPopUp(hud);
    BoostPopUp(hud);
    OfferButton(hud, "getHumanPopUpButton", hud.items.getHumanPopUpButton, ORANGE, "human.8");
    OfferButton(hud, "noAdsPopUpButton", hud.items.noAdsPopUpButton, PURPLE, "no_ads");
}

// Registers the builder under the same constant that GetHumanPopUp looks up, so the two names
// cannot drift apart.
void DefineOfferPreview(Catalog& catalog) {
    DefineTemplate(catalog, PREVIEW_TEMPLATE, BuildPreview);
}

}  // namespace stickworks::screens
