#pragma once

#include "engine/scene/Attachment.h"

namespace stickworks {

class Button;
class Text;
struct DailyRewardUI;
struct ShopContent_HumanLevelUpgrade;
struct ShopContent_HumanProduct;
struct ShopContent_NoAds;
struct ShopContent_Skin;
struct ShopTabs;
struct ShownRows;

/// The shop window. Its pages are tabs: the bundles with the human level upgrade, the skins, and the log-in rewards.
/// Each page's view is made by the feature that runs it.
struct ShopUI : Attachment {
    DailyRewardUI* dailyRewardUI = nullptr;
    ShopContent_HumanLevelUpgrade* humanMaxLevelUpgradeUI = nullptr;
    ShopContent_Skin* skinShopUI = nullptr;
    /// Hides the window with every other binding of its click.
    Button* closeButton = nullptr;
    Text* loopDiamondText = nullptr;
    Transform* loopDiamondIconTransform = nullptr;
    /// Covers the exchange content while it is locked.
    SceneObject* exchangeLockRoot = nullptr;
    /// The exchange's own words, which the lock's words take the place of while it is shown.
    SceneObject* exchangeWords = nullptr;
    ShopContent_NoAds* noAdsUI = nullptr;
    ShopContent_HumanProduct* humanProductUI = nullptr;
    /// The sections of the page of bundles, of which the offer to be rid of the ads goes once it has been taken.
    ShownRows* productSections = nullptr;
    ShopTabs* tabs = nullptr;
};

}  // namespace stickworks
