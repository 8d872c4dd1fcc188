/*
 * Offers discounted products in pop-ups after a boost or a rocket, and keeps the timed offers
 * within reach through HUD buttons. A trigger leaves a callback with the window queue, and the
 * callback decides by the level, the products and the running price-offs whether to open the
 * pop-up. The first opening starts the price-off; the HUD button can then reopen the pop-up until
 * the price-off ends or a purchase settles it. Pop-ups have to be shown and hidden through Open
 * and Close, which keep isGuerillaPurchaseUIOpen in step with them.
 */
#include "ui/shop/GuerrillaPurchaseUIManager.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/components/StationComponents.h"
#include "game/data/WorkshopData.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/WindowQueue.h"
#include "ui/shop/OfferViews.h"
#include "ui/shop/PurchaseUIManager.h"

namespace stickworks {
namespace {

constexpr float GET_HUMAN_RATE = 0.5f;
constexpr float NO_ADS_RATE = 0.3f;
// Half an hour, for both timed offers. The boost offer starts no price-off.
constexpr int OFFER_SECONDS = 1800;
constexpr const char* GET_HUMAN_ROCKET = "Rocket";
constexpr const char* NO_ADS_ROCKET = "SpaceShuttle";
// The offers are started and looked up by the priceOffTag of their pop-ups, while the HUD buttons
// and the end of a price-off are judged by these keys, so the two have to match.
constexpr const char* GET_HUMAN_KEY = "human.3";
constexpr const char* NO_ADS_KEY = "removeads";

// An offer needs the plain product and the discounted one at the same level, because the pop-up is
// opened with both and the opening methods dereference them without a check.
bool HasBoth(const ProductList& products, const ProductList& priceOffProducts, int targetLevel) {
    return products.GetElement(targetLevel) && priceOffProducts.GetElement(targetLevel);
}

}  // namespace

void GuerrillaPurchaseUIManager::SetupEvent() {
    gameEvent->onBoostEnd.Add(this, &GuerrillaPurchaseUIManager::OnBoostEnd);
    gameEvent->onFireRocketEnded.Add(this, &GuerrillaPurchaseUIManager::OnFireRocketEnded);
    gameEvent->onPriceOffEnd.Add(this, &GuerrillaPurchaseUIManager::OnPriceOffEnd);
    gameEvent->onBoughtPurchase.Add(this, &GuerrillaPurchaseUIManager::OnBoughtPurchase);
    gameEvent->onHumanLevelUpgraded.Add(this, &GuerrillaPurchaseUIManager::OnHumanLevelUpgraded);
    // The icon of the human button comes from a product, so the buttons are renewed once the
    // products are there.
    gameEvent->onInitializedProducts.Add(this, &GuerrillaPurchaseUIManager::RenewAllButtonsInteractive);
}

void GuerrillaPurchaseUIManager::SetupAfterLoadSaveData() {
    mainGameCanvasItems->getHumanPopUpButton->Object().SetActive(false);
    mainGameCanvasItems->noAdsPopUpButton->Object().SetActive(false);
}

void GuerrillaPurchaseUIManager::OnUpdate(float) {
    UpdateGetHumanPopUpTimeLimit();
    UpdateNoAdsPopUpTimeLimit();
}

void GuerrillaPurchaseUIManager::SetupButtonListeners() {
    MainGameCanvasItems& items = *mainGameCanvasItems;
    BindClick(*items.noAdsPopUpButton->button, this, &GuerrillaPurchaseUIManager::ReopenNoAdsPopUpUI);
    BindClick(*items.noAdsPopUpUI->closeButton, [this] { Close(*mainGameCanvasItems->noAdsPopUpUI); });
    BindClick(*items.getHumanPopUpButton->button, this, &GuerrillaPurchaseUIManager::ReopenGetHumanPopUpUI);
    BindClick(*items.getHumanPopUpUI->closeButton, [this] { Close(*mainGameCanvasItems->getHumanPopUpUI); });
    BindClick(*items.boostPopUpUI->closeButton, [this] { Close(*mainGameCanvasItems->boostPopUpUI); });
    // The casts give the braced list a single element type, which the loop needs, as the pop-ups
    // are of different classes. What a click on a purchase button buys is not settled here but in
    // Open, where the product is known.
    for (const IDiscountPopUpUI* popUp :
         {static_cast<IDiscountPopUpUI*>(items.getHumanPopUpUI), static_cast<IDiscountPopUpUI*>(items.noAdsPopUpUI),
          static_cast<IDiscountPopUpUI*>(items.boostPopUpUI)}) {
        UseButton(*popUp->purchaseButton->button);
    }
}

void GuerrillaPurchaseUIManager::RenewAllButtonsInteractive() {
    MainGameCanvasItems& items = *mainGameCanvasItems;
    NoAdsPopUpButton& noAds = *items.noAdsPopUpButton;
    // The price-off can still be running when the ads have already been removed, so both are
    // asked.
    if (!Saved().priceOffStatus.GetElement(NO_ADS_KEY) || Saved().removeAds) {
        noAds.Object().SetActive(false);
    } else {
        noAds.RenewButtonInteractable(!noAds.IsForced());
    }

    GetHumanPopUpButton& getHuman = *items.getHumanPopUpButton;
    // This return leaves the whole method, so work on any other button has to come before it.
    if (!Saved().priceOffStatus.GetElement(GET_HUMAN_KEY)) return getHuman.Object().SetActive(false);
    getHuman.RenewButtonInteractable(!getHuman.IsForced());
    RenewGetHumanButtonIcon();
}

bool GuerrillaPurchaseUIManager::CheckIsOpenablePopUpUI(const ProductList& products,
                                                        const ProductList& priceOffProducts, int targetLevel,
                                                        const std::string& tag) {
    // A price-off that is already running bars the offer, so a second rocket does not start its
    // time limit afresh. CheckIsActivePopUpUI asks for the opposite, since a pop-up can be
    // reopened only while its price-off runs.
    return HasBoth(products, priceOffProducts, targetLevel) && !FindPriceOff(tag);
}

bool GuerrillaPurchaseUIManager::CheckIsActivePopUpUI(const ProductList& products, const ProductList& priceOffProducts,
                                                      int targetLevel, const std::string& tag) {
    return HasBoth(products, priceOffProducts, targetLevel) && FindPriceOff(tag);
}

// The offers wait for their turn and are judged again when it comes, by the level and the records of that moment.
void GuerrillaPurchaseUIManager::OnBoostEnd() {
    windowQueue->Open(mainGameCanvasItems->boostPopUpUI->Object(), [this] {
        // Either product may be null, and OpenBoostPopUpUI dereferences both.
        if (gameStat->hyperBoost_Product && gameStat->hyperBoost_Product_PriceOff) OpenBoostPopUpUI();
    });
}

// Picks the offer by the kind of rocket that has finished; a rocket of another kind brings none.
void GuerrillaPurchaseUIManager::OnFireRocketEnded(RocketComponent& rocket) {
    const std::string& kind = rocket.rocketType->typeName;
    if (kind == GET_HUMAN_ROCKET) {
        windowQueue->Open(mainGameCanvasItems->getHumanPopUpUI->Object(), [this] { OfferGetHuman(); });
    } else if (kind == NO_ADS_ROCKET) {
        windowQueue->Open(mainGameCanvasItems->noAdsPopUpUI->Object(), [this] { OfferNoAds(); });
    }
}

void GuerrillaPurchaseUIManager::OfferGetHuman() {
    const GameStat& stat = *gameStat;
    const int targetLevel = PurchaseUIManager::TargetLevel(stat);
    const std::string& tag = mainGameCanvasItems->getHumanPopUpUI->priceOffTag;
    if (CheckIsOpenablePopUpUI(stat.stickMan3_ProductList, stat.stickMan3_ProductList_PriceOff, targetLevel, tag)) {
        OpenGetHumanPopUpUI(targetLevel);
    }
}

void GuerrillaPurchaseUIManager::OfferNoAds() {
    const GameStat& stat = *gameStat;
    const int targetLevel = PurchaseUIManager::TargetLevel(stat);
    const std::string& tag = mainGameCanvasItems->noAdsPopUpUI->priceOffTag;
    // Unlike the human offer, this one is also pointless once the ads are gone, whatever the
    // products and price-offs say.
    if (CheckIsOpenablePopUpUI(stat.removeAds_ProductList, stat.removeAds_ProductList_PriceOff, targetLevel, tag) &&
        !Saved().removeAds) {
        OpenNoAdsPopUpUI(targetLevel);
    }
}

void GuerrillaPurchaseUIManager::OnPriceOffEnd(const std::string& key) {
    MainGameCanvasItems& items = *mainGameCanvasItems;
    if (key == GET_HUMAN_KEY) {
        // Close does nothing to a pop-up that is not open, so it needs no check here. The HUD
        // button goes in either case, as there is nothing left to reopen.
        Close(*items.getHumanPopUpUI);
        items.getHumanPopUpButton->Object().SetActive(false);
    } else if (key == NO_ADS_KEY) {
        Close(*items.noAdsPopUpUI);
        items.noAdsPopUpButton->Object().SetActive(false);
    }
}

void GuerrillaPurchaseUIManager::OnBoughtPurchase() {
    MainGameCanvasItems& items = *mainGameCanvasItems;
    // Runs after a purchase of any kind. An offer is over if its products are missing at the
    // present target level or its price-off no longer runs. Removed ads are asked for separately,
    // because the price-off may still be running right after that purchase.
    if (!IsNoAdsActive() || Saved().removeAds) {
        items.noAdsPopUpButton->Object().SetActive(false);
        gameEvent->onForceFinishPriceOff(items.noAdsPopUpUI->priceOffTag);
    }
    if (!IsGetHumanActive()) {
        items.getHumanPopUpButton->Object().SetActive(false);
        gameEvent->onForceFinishPriceOff(items.getHumanPopUpUI->priceOffTag);
    }
}

void GuerrillaPurchaseUIManager::OnHumanLevelUpgraded() {
    // The icon belongs to the product of the target level, so it is looked up again after an
    // upgrade. Without a running offer there is no icon to renew.
    if (IsGetHumanActive()) RenewGetHumanButtonIcon();
}

// To be called only after CheckIsOpenablePopUpUI has agreed to this level, since the products are
// dereferenced here. The price-off is started before the buttons are renewed, because
// RenewAllButtonsInteractive hides the button of an offer that has no price-off.
void GuerrillaPurchaseUIManager::OpenGetHumanPopUpUI(int targetLevel) {
    GetHumanPopUpUI& popUp = *mainGameCanvasItems->getHumanPopUpUI;
    Open(popUp, *gameStat->stickMan3_ProductList.ValueOr(targetLevel, nullptr),
         *gameStat->stickMan3_ProductList_PriceOff.ValueOr(targetLevel, nullptr), getHumanPurchase);
    gameEvent->onStartPriceOff(popUp.priceOffTag, GET_HUMAN_RATE, OFFER_SECONDS);
    RenewAllButtonsInteractive();
}

// Follows the same order as OpenGetHumanPopUpUI, and needs the same check of the level beforehand.
void GuerrillaPurchaseUIManager::OpenNoAdsPopUpUI(int targetLevel) {
    NoAdsPopUpUI& popUp = *mainGameCanvasItems->noAdsPopUpUI;
    Open(popUp, *gameStat->removeAds_ProductList.ValueOr(targetLevel, nullptr),
         *gameStat->removeAds_ProductList_PriceOff.ValueOr(targetLevel, nullptr), noAdsPurchase);
    gameEvent->onStartPriceOff(popUp.priceOffTag, NO_ADS_RATE, OFFER_SECONDS);
    RenewAllButtonsInteractive();
}

// This offer has no time limit and no HUD button, so once closed it comes back only with the end
// of another boost.
void GuerrillaPurchaseUIManager::OpenBoostPopUpUI() {
    Open(*mainGameCanvasItems->boostPopUpUI, *gameStat->hyperBoost_Product, *gameStat->hyperBoost_Product_PriceOff,
         boostPurchase);
}

void GuerrillaPurchaseUIManager::Open(IDiscountPopUpUI& popUp, const Product& product, const Product& priceOff,
                                      Connection& purchaseListener) {
    // Each pop-up has its own listener, and assigning it ends the binding of the previous opening.
    // Otherwise a pop-up that was opened twice would apply the purchase twice on one click. The
    // key is copied into the callback, which runs long after this call has returned.
    purchaseListener = popUp.OnOpen(*gameStat, *gameEvent, product, priceOff, [this, &popUp, key = priceOff.key] {
        Close(popUp);
        gameStat->ApplyPurchase(key);
    });
    popUp.Object().SetActive(true);
    gameStat->isGuerillaPurchaseUIOpen = true;
    gameEvent->onChangeInstActive(false);
}

void GuerrillaPurchaseUIManager::Close(IDiscountPopUpUI& popUp) {
    // Without this return, a call for a pop-up that is not shown would still raise
    // onChangeInstActive(true), and OnPriceOffEnd makes such calls.
    if (!popUp.Object().IsActiveSelf()) return;
    popUp.Object().SetActive(false);
    const MainGameCanvasItems& items = *mainGameCanvasItems;
    // Worked out from all three pop-ups after this one is hidden: if the boost pop-up is still
    // shown when the human one closes, the flag stays true.
    gameStat->isGuerillaPurchaseUIOpen = items.getHumanPopUpUI->Object().IsActiveSelf() ||
                                         items.noAdsPopUpUI->Object().IsActiveSelf() ||
                                         items.boostPopUpUI->Object().IsActiveSelf();
    gameEvent->onChangeInstActive(true);
}

void GuerrillaPurchaseUIManager::ReopenGetHumanPopUpUI() {
    // The offer may have lost its price-off or its products since the button was last renewed; the
    // click then only hides the button.
    if (!IsGetHumanActive()) return mainGameCanvasItems->getHumanPopUpButton->Object().SetActive(false);
    const int targetLevel = PurchaseUIManager::TargetLevel(*gameStat);
    // No price-off is started here, so the reopened pop-up goes on with the one that is running.
    // The products are those of the present level, which may differ from the ones first offered.
    Open(*mainGameCanvasItems->getHumanPopUpUI, *gameStat->stickMan3_ProductList.ValueOr(targetLevel, nullptr),
         *gameStat->stickMan3_ProductList_PriceOff.ValueOr(targetLevel, nullptr), getHumanPurchase);
}

void GuerrillaPurchaseUIManager::ReopenNoAdsPopUpUI() {
    // The same guard as for the human offer: it also makes sure that both products exist before
    // they are dereferenced below.
    if (!IsNoAdsActive()) return mainGameCanvasItems->noAdsPopUpButton->Object().SetActive(false);
    const int targetLevel = PurchaseUIManager::TargetLevel(*gameStat);
    Open(*mainGameCanvasItems->noAdsPopUpUI, *gameStat->removeAds_ProductList.ValueOr(targetLevel, nullptr),
         *gameStat->removeAds_ProductList_PriceOff.ValueOr(targetLevel, nullptr), noAdsPurchase);
}

bool GuerrillaPurchaseUIManager::IsGetHumanActive() const {
    return CheckIsActivePopUpUI(gameStat->stickMan3_ProductList, gameStat->stickMan3_ProductList_PriceOff,
                                PurchaseUIManager::TargetLevel(*gameStat),
                                mainGameCanvasItems->getHumanPopUpUI->priceOffTag);
}

bool GuerrillaPurchaseUIManager::IsNoAdsActive() const {
    return CheckIsActivePopUpUI(gameStat->removeAds_ProductList, gameStat->removeAds_ProductList_PriceOff,
                                PurchaseUIManager::TargetLevel(*gameStat),
                                mainGameCanvasItems->noAdsPopUpUI->priceOffTag);
}

void GuerrillaPurchaseUIManager::RenewGetHumanButtonIcon() {
    const Product* offer =
        gameStat->stickMan3_ProductList_PriceOff.ValueOr(PurchaseUIManager::TargetLevel(*gameStat), nullptr);
    // With no discounted product at this level the button keeps the icon it has.
    if (offer) mainGameCanvasItems->getHumanPopUpButton->buttonIcon->sprite = offer->value.productImage;
}

void GuerrillaPurchaseUIManager::UpdateGetHumanPopUpTimeLimit() {
    UpdateTimeLimit(*mainGameCanvasItems->getHumanPopUpUI, *mainGameCanvasItems->getHumanPopUpButton->timeLimitText);
}

void GuerrillaPurchaseUIManager::UpdateNoAdsPopUpTimeLimit() {
    UpdateTimeLimit(*mainGameCanvasItems->noAdsPopUpUI, *mainGameCanvasItems->noAdsPopUpButton->timeLimitText);
}

// Writes the same remaining time into the pop-up and onto its HUD button, so the two cannot
// disagree. When there is no remaining time to show, both keep their last text.
void GuerrillaPurchaseUIManager::UpdateTimeLimit(IDiscountPopUpUI& popUp, Text& buttonText) {
    const auto remaining = PriceOffRemainText(popUp.priceOffTag);
    if (!remaining) return;
    popUp.timeLimitText->SetText(*remaining);
    buttonText.SetText(*remaining);
}

}  // namespace stickworks
