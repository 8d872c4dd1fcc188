#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "framework/util/SeriarizableDictionary.h"

namespace stickworks {

class APurchaseRewardItemData;
class ASkinUnlockRequireInfo;

/// A place on the body where a skin is worn.
struct WearingPointType {
    std::string pointName;
};

struct SkinUnlockRequireInfo {
    std::shared_ptr<ASkinUnlockRequireInfo> data;
};

struct SkinData {
    /// Its key in the save.
    std::string skinName;
    SpriteRef sprite;
    const WearingPointType* wearingPointType = nullptr;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = ONE;
    MeshRef mesh;
    std::vector<MaterialRef> materials;
    SkinUnlockRequireInfo skinUnlockRequireInfo;
};

struct PurchasingData {
    std::shared_ptr<const APurchaseRewardItemData> purchaseRewardItemDatas;
};

/// A bundle. Its items are granted in this order.
struct PurchasingDataList {
    SpriteRef productImage;
    std::vector<PurchasingData> datas;
};

struct PurchaseSetting {
    /// By product key.
    SeriarizableDictionary<std::string, PurchasingDataList> purchaseItems;
};

/// A configured bundle with its product key.
using Product = SeriarizableDictionaryElement<std::string, PurchasingDataList>;
/// Bundles of one kind, by the level of the humans that they grant, or by their order for those that grant none.
using ProductList = SeriarizableDictionary<int, const Product*>;

}  // namespace stickworks
