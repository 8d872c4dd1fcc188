#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/ShopData.h"
#include "ui/frame/AButtonSubManager.h"

namespace stickworks {

struct PurchaseButton;
struct PurchaseSuccessUI;
struct ShopContent_HumanProduct;

/// Sorts the configured bundles into the shop's kinds, lays them out on the shop's buttons for the player's level, with
/// a running price-off and its clock, grants one when its button is pressed, and shows what it brought.
class PurchaseUIManager : public AButtonSubManager,
                          public IUpdateSystemSubManager,
                          public IGameSystem_SetupAfterLoadSave {
public:
    void SetupEvent() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;
    void SetupButtonListeners() override;

    /// The level of the humans whom the level-keyed bundles grant: the first that does not merge yet, but no lower than
    /// 8 and no higher than the last.
    static int TargetLevel(const GameStat& gameStat);

private:
    void SetupProductList();
    void SetupSkinProductList();
    void SetupAllProductList();
    ProductList GetTargetSettingList(auto&& matches) const;
    void SetupAllPurchaseButtons();
    bool TrySetHumanPurchaseButton(const ProductList& fullPriceDataList, PurchaseButton& targetPurchaseButton,
                                   int targetLevel, const ProductList* priceOffDataList,
                                   const std::string& priceOffTag);
    /// The skin buttons that have no bundle of their own.
    std::vector<PurchaseButton*> SetupSkinPurchaseButtons(int targetLevel);
    /// Hides the button when there is no bundle.
    void SetPurchaseButtonInfo(PurchaseButton& purchaseButton, const Product* productData, bool isPriceOff,
                               const std::string& priceOffTag);
    void PurchaseSuccessUIActivate(const std::string& productKey);
    void RenewPriceOffRemainCountText(PurchaseButton& purchaseButton);
    ShopContent_HumanProduct& HumanProducts() const;
    std::vector<PurchaseButton*> AllPurchaseButtons() const;

    bool isSavedataInitialize = false;
    bool isProductsInitialize = false;
    /// The click of each button, which the layout replaces.
    std::map<const PurchaseButton*, Connection> purchaseListeners;
};

}  // namespace stickworks
