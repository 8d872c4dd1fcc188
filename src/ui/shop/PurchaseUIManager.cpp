/*
 * Sorts the bundles of the purchase setting into lists kept in GameStat and lays them out on the
 * shop's buttons. GetTargetSettingList picks bundles by content and files them by human level;
 * SetupAllPurchaseButtons then looks up the target level and gives free slots to packs of lower
 * levels. Building the full set of lists and laying out both wait until the save is loaded. After
 * that, events repeat whichever stage their change affects. The lists point into the purchase
 * setting, so its elements must stay in place while the lists are in use.
 */
#include "ui/shop/PurchaseUIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/data/PurchaseRewardItems.h"
#include "game/data/SkinUnlockRequireInfos.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/AllCanvases.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/OpenCloseButton.h"
#include "ui/shop/ShopUI.h"
#include "ui/shop/ShopViews.h"

namespace stickworks {
namespace {

// An index into the level list, not the number shown to the player, which is one higher.
constexpr int LOWEST_TARGET_LEVEL = 8;
// Slots 0 to 3 belong to the three human packs and the boost, so skins start behind them.
constexpr int FIRST_SKIN_SLOT = 4;
// Searched for anywhere in a product key, so a full-price key must not contain these letters at
// all.
constexpr const char* PRICE_OFF_KEY = "off";
constexpr const char* REMOVE_ADS_TAG = "removeads";
constexpr const char* STICKMAN3_TAG = "human.3";

// Gives null both when the bundle is too short and when the item there is of another kind, so
// callers need a single check.
template <class Item>
const Item* ItemAt(const PurchasingDataList& bundle, std::size_t index) {
    if (index >= bundle.datas.size()) return nullptr;
    return dynamic_cast<const Item*>(bundle.datas[index].purchaseRewardItemDatas.get());
}

template <class Item>
bool HasItem(const PurchasingDataList& bundle, std::size_t index, int amount) {
    const Item* item = ItemAt<Item>(bundle, index);
    return item && item->getAmount == amount;
}

bool IsPriceOff(const Product& product) {
    return product.key.find(PRICE_OFF_KEY) != std::string::npos;
}

/// The kinds of bundle, by what they hold first.
bool IsRemoveAds(const PurchasingDataList& bundle) {
    return ItemAt<PurchaseRewardItem_RemoveAds>(bundle, 0) != nullptr;
}

// The size check keeps out bundles that add something to the three humans. The packs of two and
// four are told apart by the diamonds in second place instead.
bool IsStickMan3(const PurchasingDataList& bundle) {
    return HasItem<PurchaseRewardItem_Human>(bundle, 0, 3) && bundle.datas.size() == 1;
}

bool IsStickMan2(const PurchasingDataList& bundle) {
    return HasItem<PurchaseRewardItem_Human>(bundle, 0, 2) && HasItem<PurchaseRewardItem_LoopDiamond>(bundle, 1, 2);
}

bool IsStickMan4(const PurchasingDataList& bundle) {
    return HasItem<PurchaseRewardItem_Human>(bundle, 0, 4) && HasItem<PurchaseRewardItem_LoopDiamond>(bundle, 1, 5);
}

// The amount must match exactly, so a boost of any other length is not listed as this product.
bool IsHyperBoost(const PurchasingDataList& bundle) {
    constexpr int HOUR = 3600;
    return HasItem<PurchaseRewardItem_HyperBoost>(bundle, 0, HOUR);
}

// The first item that names a human decides the level of the whole bundle, wherever it stands in
// the list.
const MergeAbleCharacterType* HumanTypeOf(const PurchasingDataList& bundle) {
    for (const PurchasingData& item : bundle.datas) {
        if (const MergeAbleCharacterType* type = item.purchaseRewardItemDatas->GetHumanType()) return type;
    }
    return nullptr;
}

const Product* AtLevel(const ProductList& list, int level) {
    return list.ValueOr(level, nullptr);
}

}  // namespace

void PurchaseUIManager::SetupEvent() {
    constexpr auto LAYOUT = &PurchaseUIManager::SetupAllPurchaseButtons;
    gameEvent->onShopUIOpened.Add(this, LAYOUT);
    gameEvent->onPriceOffEnd.Add(this, LAYOUT);
    gameEvent->onHumanLevelUpgraded.Add(this, LAYOUT);
    gameEvent->onPurchaseProcessEnd.Add(this, LAYOUT);
    // Only the lists are rebuilt here; once the first build is done, the buttons wait for one of
    // the layout events, such as the end of the purchase process.
    gameEvent->onBoughtPurchase.Add([this](const std::string& productKey, bool) {
        PurchaseSuccessUIActivate(productKey);
        SetupAllProductList();
    });
    gameEvent->onSkinUnlocked.Add([this] {
        // The list must be renewed before the layout, which reads it.
        SetupSkinProductList();
        SetupAllPurchaseButtons();
    });
}

void PurchaseUIManager::SetupAfterLoadSaveData() {
    // Must be set first, since SetupAllProductList returns at once without it.
    isSavedataInitialize = true;
    SetupAllProductList();
}

void PurchaseUIManager::OnUpdate(float) {
    // Each frame, as the offers' pop-ups and HUD buttons do: a second counted apart would run behind their clocks.
    for (PurchaseButton* button : AllPurchaseButtons()) RenewPriceOffRemainCountText(*button);
}

void PurchaseUIManager::SetupButtonListeners() {
    // The bundles are put on the buttons by the layout; the hub gives each click its sound.
    for (PurchaseButton* button : AllPurchaseButtons()) UseButton(*button->button);
    UseButton(*allCanvases->purchaseSuccessUI->okButton->button);
}

// Aims one level above what merges now, but not below index 8 and, above that, not past the last
// level. With 12 levels, a limit of 3 gives 8, a limit of 9 gives 10, and a limit of 11 stays at
// 11.
int PurchaseUIManager::TargetLevel(const GameStat& gameStat) {
    const int lastLevel = CountOf(Resources().stickManMergeAbleTypes) - 1;
    const int level = gameStat.currentMaxHumanLevelMergeable + 1;
    return level < LOWEST_TARGET_LEVEL ? LOWEST_TARGET_LEVEL : std::min(level, lastLevel);
}

void PurchaseUIManager::SetupProductList() {
    // These wrap a test for a kind of bundle so that it accepts only full-price or only discounted
    // products. Each kind can then be split into two lists that share the same level keys.
    const auto full = [](auto&& kind) { return [kind](const Product& p) { return kind(p.value) && !IsPriceOff(p); }; };
    const auto off = [](auto&& kind) { return [kind](const Product& p) { return kind(p.value) && IsPriceOff(p); }; };
    GameStat& stat = *gameStat;
    stat.removeAds_ProductList = GetTargetSettingList(full(IsRemoveAds));
    stat.removeAds_ProductList_PriceOff = GetTargetSettingList(off(IsRemoveAds));
    stat.stickMan3_ProductList = GetTargetSettingList(full(IsStickMan3));
    stat.stickMan3_ProductList_PriceOff = GetTargetSettingList(off(IsStickMan3));
    stat.stickMan2_ProductList = GetTargetSettingList(full(IsStickMan2));
    stat.stickMan4_ProductList = GetTargetSettingList(full(IsStickMan4));
    // A bundle without a human is filed by its order among the matches, so key 0 is the first
    // boost in the setting, or null if there is none.
    stat.hyperBoost_Product = AtLevel(GetTargetSettingList(full(IsHyperBoost)), 0);
    stat.hyperBoost_Product_PriceOff = AtLevel(GetTargetSettingList(off(IsHyperBoost)), 0);
}

void PurchaseUIManager::SetupSkinProductList() {
    // Places in this list decide the skin slots. Skins that are unlocked or have no bundle take no
    // place, so later ones move up: with the first of three unlocked, the second gets index 0.
    gameStat->skin_ProductList.clear();
    for (const SkinData* skin : Resources().skinDatas) {
        if (IsSkinUnlocked(*skin)) continue;
        ProductList bundles = GetTargetSettingList([skin](const Product& product) {
            const auto& items = product.value.datas;
            return !items.empty() && items.front().purchaseRewardItemDatas->GetRewardSkin() == skin;
        });
        if (bundles.Count() > 0) gameStat->skin_ProductList.push_back(std::move(bundles));
    }
}

void PurchaseUIManager::SetupAllProductList() {
    if (!isSavedataInitialize) return;
    SetupProductList();
    SetupSkinProductList();
    // The exchange returns the old flag, so only the first run goes on to announce the products.
    // If the shop is closed then, its opening triggers the layout instead.
    if (std::exchange(isProductsInitialize, true)) return;
    gameEvent->onInitializedProducts();
    if (mainGameCanvasItems->shopUI->Object().IsActiveSelf()) SetupAllPurchaseButtons();
}

ProductList PurchaseUIManager::GetTargetSettingList(auto&& matches) const {
    ProductList list;
    // Counts only matches without a human, which have no level to be filed under; the third of
    // them gets key 2.
    int order = 0;
    for (const Product& product : Resources().purchaseSetting.purchaseItems.elementList) {
        if (product.value.datas.empty() || !matches(product)) continue;
        const MergeAbleCharacterType* type = HumanTypeOf(product.value);
        if (!type) {
            list.Add(order++, &product);
            continue;
        }
        const int level = Resources().GetIndexOfStickManLevel(type);
        // A human missing from the level list cannot be filed, so the bundle is logged and left
        // out while the rest still go in.
        if (level < 0) {
            Log::Error("[PurchaseUIManager] Invalid human level.");
            continue;
        }
        list.Add(level, &product);
    }
    return list;
}

void PurchaseUIManager::SetupAllPurchaseButtons() {
    if (!isSavedataInitialize) return;
    const GameStat& stat = *gameStat;
    const int targetLevel = TargetLevel(stat);
    const std::vector<PurchaseButton*>& slots = HumanProducts().purchaseButtons;

    PurchaseButton& noAds = *mainGameCanvasItems->shopUI->noAdsUI->purchaseButton;
    // Once the ads are removed, the lookup is skipped and the button hidden. It is also hidden
    // when the target level lacks a bundle.
    if (Saved().removeAds || !TrySetHumanPurchaseButton(stat.removeAds_ProductList, noAds, targetLevel,
                                                        &stat.removeAds_ProductList_PriceOff, REMOVE_ADS_TAG)) {
        SetPurchaseButtonInfo(noAds, nullptr, false, "");
    }

    // Collects the slots that got no product of their own, in slot order, to be filled from the
    // spare packs at the end.
    std::vector<PurchaseButton*> freeSlots;
    const auto tryOrFree = [&](bool placed, PurchaseButton& slot) {
        if (!placed) freeSlots.push_back(&slot);
    };
    tryOrFree(TrySetHumanPurchaseButton(stat.stickMan3_ProductList, *slots[0], targetLevel,
                                        &stat.stickMan3_ProductList_PriceOff, STICKMAN3_TAG),
              *slots[0]);

    // Packs of levels that merge already fill the slots that are left, the best first.
    std::vector<std::pair<int, const Product*>> sparePacks;
    for (const ProductList* packs : {&stat.stickMan2_ProductList, &stat.stickMan4_ProductList}) {
        for (const auto& [level, product] : packs->elementList) {
            if (level <= Saved().maxHumanLevelMergeable) sparePacks.emplace_back(level, product);
        }
    }
    for (const auto& [packs, slot] :
         {std::pair{&stat.stickMan2_ProductList, slots[1]}, std::pair{&stat.stickMan4_ProductList, slots[2]}}) {
        const bool placed = TrySetHumanPurchaseButton(*packs, *slot, targetLevel, nullptr, "");
        // The target pack can itself be a spare once the last level is open: with 12 levels and
        // both limits at 11, the target is 11 too. Removing it keeps the same pack from showing in
        // two slots.
        if (placed) std::erase(sparePacks, std::pair{targetLevel, AtLevel(*packs, targetLevel)});
        tryOrFree(placed, *slot);
    }
    // A missing boost hides the slot for now; it then counts as free and may be shown again with a
    // spare pack.
    SetPurchaseButtonInfo(*slots[3], stat.hyperBoost_Product, false, "");
    tryOrFree(stat.hyperBoost_Product != nullptr, *slots[3]);
    std::ranges::copy(SetupSkinPurchaseButtons(targetLevel), std::back_inserter(freeSlots));

    // Sorted upwards because packs are taken from the back. Equal levels keep their order, so
    // packs of four, added later, go first: twos of levels 5 and 7 with a four of level 7 come out
    // as the four, then the two of 7, then the two of 5.
    std::ranges::stable_sort(sparePacks, {}, &std::pair<int, const Product*>::first);
    for (PurchaseButton* slot : freeSlots) {
        if (sparePacks.empty()) {
            SetPurchaseButtonInfo(*slot, nullptr, false, "");
            continue;
        }
        SetPurchaseButtonInfo(*slot, sparePacks.back().second, false, "");
        sparePacks.pop_back();
    }
    HumanProducts().purchaseButtonsRoot->SetActive(true);
    mainGameCanvasItems->shopUI->noAdsUI->contentRoot->SetActive(!Saved().removeAds);
    // Arranging comes last, when it is settled which buttons and sections are shown.
    HumanProducts().purchaseButtonRows->Arrange();
    mainGameCanvasItems->shopUI->productSections->Arrange();
}

// Returns false without touching the button when a needed bundle is missing, and leaves the caller
// to hide or refill it. If a discount list is given, the level must be in both lists, even while
// no price-off runs.
bool PurchaseUIManager::TrySetHumanPurchaseButton(const ProductList& fullPriceDataList,
                                                  PurchaseButton& targetPurchaseButton, int targetLevel,
                                                  const ProductList* priceOffDataList, const std::string& priceOffTag) {
    const Product* fullPrice = AtLevel(fullPriceDataList, targetLevel);
    if (!fullPrice) return false;
    if (!priceOffDataList) {
        SetPurchaseButtonInfo(targetPurchaseButton, fullPrice, false, "");
        return true;
    }
    const Product* priceOff = AtLevel(*priceOffDataList, targetLevel);
    if (!priceOff) return false;
    // A running price-off swaps in the discounted bundle, so its own key is what a click buys.
    if (FindPriceOff(priceOffTag)) {
        SetPurchaseButtonInfo(targetPurchaseButton, priceOff, true, priceOffTag);
    } else {
        SetPurchaseButtonInfo(targetPurchaseButton, fullPrice, false, "");
    }
    return true;
}

std::vector<PurchaseButton*> PurchaseUIManager::SetupSkinPurchaseButtons(int targetLevel) {
    std::vector<PurchaseButton*> freeSlots;
    const std::vector<PurchaseButton*>& slots = HumanProducts().purchaseButtons;
    for (std::size_t i = FIRST_SKIN_SLOT; i < slots.size(); ++i) {
        const std::size_t skin = i - FIRST_SKIN_SLOT;
        // Slot 4 takes the first listed skin, slot 5 the second. A slot is free if no skin is left
        // for it or its skin has no bundle at the target level.
        const Product* product =
            skin < gameStat->skin_ProductList.size() ? AtLevel(gameStat->skin_ProductList[skin], targetLevel) : nullptr;
        if (product) {
            SetPurchaseButtonInfo(*slots[i], product, false, "");
        } else {
            freeSlots.push_back(slots[i]);
        }
    }
    return freeSlots;
}

// A null product hides the button and changes nothing else on it.
void PurchaseUIManager::SetPurchaseButtonInfo(PurchaseButton& purchaseButton, const Product* productData,
                                              bool isPriceOff, const std::string& priceOffTag) {
    purchaseButton.Object().SetActive(productData != nullptr);
    if (!productData) return;
    // Each button has one entry, so a new layout replaces the connection of the bundle shown
    // before. The key is copied into the listener, which therefore does not depend on the product
    // pointer.
    purchaseListeners[&purchaseButton] = purchaseButton.button->onClick.Connect(
        [this, productKey = productData->key] { gameStat->ApplyPurchase(productKey); });
    purchaseButton.productImage->sprite = productData->value.productImage;
    SetProductContentView(productData->value, purchaseButton.productContentViews);
    purchaseButton.priceOffRoot->SetActive(isPriceOff);
    // Clearing the tag keeps a button that returns to full price from holding on to its former
    // offer.
    purchaseButton.priceOffTag = isPriceOff ? priceOffTag : "";
    if (!isPriceOff) return;
    const PriceOffData* offer = FindPriceOff(priceOffTag);
    // Seven significant digits drop rounding noise and trailing zeros: a rate of 0.3 reads "30%"
    // and 0.125 reads "12.5%".
    purchaseButton.priceOffText->SetText(fmt::format("{:.7g}%", offer ? offer->priceOffRate * 100 : 0));
    // Sets the countdown at once, so that no old text shows until the next update.
    RenewPriceOffRemainCountText(purchaseButton);
}

void PurchaseUIManager::PurchaseSuccessUIActivate(const std::string& productKey) {
    const auto* product = Resources().purchaseSetting.purchaseItems.GetElement(productKey);
    // A key that the setting does not know opens no window.
    if (!product) return;
    PurchaseSuccessUI& window = *allCanvases->purchaseSuccessUI;
    SetProductContentView(product->value, window.productContentViews);
    window.Object().SetActive(true);
}

void PurchaseUIManager::RenewPriceOffRemainCountText(PurchaseButton& purchaseButton) {
    // With no remaining time to report, the text stays as it was.
    if (const auto remaining = PriceOffRemainText(purchaseButton.priceOffTag)) {
        purchaseButton.priceOffRemainText->SetText(*remaining);
    }
}

ShopContent_HumanProduct& PurchaseUIManager::HumanProducts() const {
    return *mainGameCanvasItems->shopUI->humanProductUI;
}

// Serves both the click setup and the countdowns, so a button added to the shop must be listed
// here to get either.
std::vector<PurchaseButton*> PurchaseUIManager::AllPurchaseButtons() const {
    std::vector<PurchaseButton*> buttons{mainGameCanvasItems->shopUI->noAdsUI->purchaseButton};
    std::ranges::copy(HumanProducts().purchaseButtons, std::back_inserter(buttons));
    return buttons;
}

}  // namespace stickworks
