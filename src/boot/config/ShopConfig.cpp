/*
 * Reads the pictures of the shop and the contents of its bundles. ReadShopConfig walks the product
 * keys and files a bundle under each. ReadBundle picks a reader for an item by its "kind" from
 * ITEM_READERS and keeps the reward object it returns. Human levels and skins are looked up in the
 * record, so they must be stored there before the shop is read.
 */
#include "boot/config/ConfigReaders.h"
#include "game/data/PurchaseRewardItem_Skin.h"
#include "game/data/PurchaseRewardItems.h"

namespace stickworks {
namespace {

using ItemReader = std::shared_ptr<const APurchaseRewardItemData> (*)(const ConfigNode& node,
                                                                      const ResourcesData& data);

/// The most of one thing that a bundle may grant, so that a slip of the keyboard cannot flood the tray.
constexpr int MOST_HUMANS = 20;
// 24 * 3600 = 86400 seconds, one whole day for a single item.
constexpr int MOST_BOOST_SECONDS = 24 * 3600;

// Serves the rewards that are made from nothing but a number. The amount starts at 1 and has no
// upper limit here, unlike humans and boosts. The unused data parameter keeps the signature that
// ItemReader asks for.
template <class Item>
std::shared_ptr<const APurchaseRewardItemData> ReadAmountItem(const ConfigNode& node, const ResourcesData&) {
    return std::make_shared<Item>(node["amount"].Int(1));
}

std::shared_ptr<const APurchaseRewardItemData> ReadHumans(const ConfigNode& node, const ResourcesData& data) {
    return std::make_shared<PurchaseRewardItem_Human>(node["amount"].Int(1, MOST_HUMANS),
                                                      ReadHumanLevel(node["level"], data));
}

// Takes no level from the file, since the reward is made from the number of humans alone.
std::shared_ptr<const APurchaseRewardItemData> ReadBestHumans(const ConfigNode& node, const ResourcesData&) {
    return std::make_shared<PurchaseRewardItem_MaxLevelPlus1Human>(node["amount"].Int(1, MOST_HUMANS));
}

std::shared_ptr<const APurchaseRewardItemData> ReadHyperBoost(const ConfigNode& node, const ResourcesData&) {
    return std::make_shared<PurchaseRewardItem_HyperBoost>(node["amount"].Int(1, MOST_BOOST_SECONDS));
}

// The kind says it all, so neither the node nor the data is looked at.
std::shared_ptr<const APurchaseRewardItemData> ReadRemoveAds(const ConfigNode&, const ResourcesData&) {
    return std::make_shared<PurchaseRewardItem_RemoveAds>();
}

// Accepts a skin whatever its way of unlocking, where ReadMapSkin would refuse those not won on
// the map.
std::shared_ptr<const APurchaseRewardItemData> ReadSkinItem(const ConfigNode& node, const ResourcesData& data) {
    return std::make_shared<PurchaseRewardItem_Skin>(ReadSkinName(node["skin"], data));
}

/// By the "kind" of an item.
constexpr auto ITEM_READERS = std::to_array<std::pair<std::string_view, ItemReader>>({
    {"Money", ReadAmountItem<PurchaseRewardItem_Money>},
    {"Screw", ReadAmountItem<PurchaseRewardItem_Screw>},
    {"LoopDiamond", ReadAmountItem<PurchaseRewardItem_LoopDiamond>},
    {"Human", ReadHumans},
    {"MaxLevelPlus1Human", ReadBestHumans},
    {"HyperBoost", ReadHyperBoost},
    {"RemoveAds", ReadRemoveAds},
    {"Skin", ReadSkinItem},
});

PurchasingDataList ReadBundle(const ConfigNode& node, const ResourcesData& data) {
    PurchasingDataList bundle{.productImage = node["productImage"].AsAsset<Sprite>()};
    for (const ConfigNode& item : node["items"].Items(1)) {
        // The reader gets the whole item, because its values stand beside "kind" in the same node.
        bundle.datas.push_back({ReadByName(item["kind"], ITEM_READERS)(item, data)});
    }
    return bundle;
}

}  // namespace

void ReadShopConfig(const ConfigNode& file, ResourcesData& data) {
    data.moneyTexture = file["moneyTexture"].AsAsset<Sprite>();
    data.screwTexture = file["screwTexture"].AsAsset<Sprite>();
    data.loopDiamondTexture = file["loopDiamondTexture"].AsAsset<Sprite>();
    data.noAdsTexture = file["noAdsTexture"].AsAsset<Sprite>();
    data.hyperBoostTexture = file["hyperBoostTexture"].AsAsset<Sprite>();

    const ConfigNode bundles = file["purchaseItems"];
    for (const std::string& productKey : bundles.Keys()) {
        // The product key of the file becomes the key of the bundle, so it must be spelled as the
        // code that looks the bundle up spells it.
        data.purchaseSetting.purchaseItems.Add(productKey, ReadBundle(bundles[productKey], data));
    }
}

}  // namespace stickworks
