#pragma once

#include "engine/scene/Attachment.h"

namespace stickworks {

class Button;
class Text;
struct DailyRewardUI;
struct HumanMaxLevelUpgradeUI;
struct ShopContent_HumanProduct;
struct ShopContent_NoAds;
struct ShopContent_Skin;

/// The shop window. Its pages are tabs: the bundles with the human level upgrade, the skins, and the log-in rewards.
/// Each page's view is made by the feature that runs it.
struct ShopUI : Attachment {
    DailyRewardUI* dailyRewardUI = nullptr;
    HumanMaxLevelUpgradeUI* humanMaxLevelUpgradeUI = nullptr;
    ShopContent_Skin* skinShopUI = nullptr;
    /// Hides the window with every other binding of its click.
    Button* closeButton = nullptr;
    Text* loopDiamondText = nullptr;
    Transform* loopDiamondIconTransform = nullptr;
    /// Covers the exchange content while it is locked.
    SceneObject* exchangeLockRoot = nullptr;
    ShopContent_NoAds* noAdsUI = nullptr;
    ShopContent_HumanProduct* humanProductUI = nullptr;
};

}  // namespace stickworks
