#pragma once

#include <string>

#include "game/data/ShopData.h"
#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

class IDiscountPopUpUI;
class Text;
struct RocketComponent;

/// Runs the time-limited offers. After a launch of the first rocket kind it offers three humans at half price, after
/// one of the shuttle to be rid of the ads at 30 % off, each for half an hour; while that runs, a HUD button with the
/// countdown brings the offer back. After every boost it offers a long one. The price-offs themselves are kept in the
/// save by the system that grants bundles.
class GuerrillaPurchaseUIManager : public AButtonSubManager,
                                   public IUpdateSystemSubManager,
                                   public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;

    /// Both lists hold a bundle for the level, and no price-off runs under the tag.
    static bool CheckIsOpenablePopUpUI(const ProductList& products, const ProductList& priceOffProducts,
                                       int targetLevel, const std::string& tag);
    /// Both lists hold a bundle for the level, and a price-off runs under the tag.
    static bool CheckIsActivePopUpUI(const ProductList& products, const ProductList& priceOffProducts, int targetLevel,
                                     const std::string& tag);

private:
    void OnBoostEnd();
    void OnFireRocketEnded(RocketComponent& rocket);
    void OnPriceOffEnd(const std::string& key);
    void OnBoughtPurchase();
    void OnHumanLevelUpgraded();

    void OfferGetHuman();
    void OfferNoAds();
    void OpenGetHumanPopUpUI(int targetLevel);
    void OpenNoAdsPopUpUI(int targetLevel);
    void OpenBoostPopUpUI();
    /// Fills the pop-up in and shows it; its purchase button then grants the discounted bundle.
    void Open(IDiscountPopUpUI& popUp, const Product& product, const Product& priceOff, Connection& purchaseListener);
    void Close(IDiscountPopUpUI& popUp);
    void ReopenGetHumanPopUpUI();
    void ReopenNoAdsPopUpUI();
    bool IsGetHumanActive() const;
    bool IsNoAdsActive() const;
    void RenewGetHumanButtonIcon();
    void UpdateGetHumanPopUpTimeLimit();
    void UpdateNoAdsPopUpTimeLimit();
    static void UpdateTimeLimit(IDiscountPopUpUI& popUp, Text& buttonText);

    Connection getHumanPurchase;
    Connection noAdsPurchase;
    Connection boostPurchase;
};

}  // namespace stickworks
