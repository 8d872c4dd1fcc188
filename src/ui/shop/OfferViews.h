#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/ShopData.h"
#include "ui/frame/AButton.h"
#include "ui/shop/ShopViews.h"

namespace stickworks {

class Animator;
class Camera;
class SkinnedRenderer;
class Template;
struct GameEvent;
struct GameStat;

/// A pop-up that sells a bundle at a discount. Its manager opens it with the bundle at full price and its discounted
/// twin, and holds the listener of its purchase button for as long as the run lasts.
class IDiscountPopUpUI : public Attachment {
public:
    PurchaseButton* purchaseButton = nullptr;
    Button* closeButton = nullptr;
    Text* timeLimitText = nullptr;
    /// Of the price-off that it counts down; empty for an offer without one.
    std::string priceOffTag;

    /// Fills it in. A click on its purchase button then calls the given function, until the connection ends.
    virtual Connection OnOpen(GameStat& gameStat, GameEvent& gameEvent, const Product& productData,
                              const Product& priceOffData, std::function<void()> purchase);
};

/// One of the two figures who run side by side in the preview.
struct PreviewHumanBehaviors {
    SkinnedRenderer* meshRenderer = nullptr;
    Animator* animator = nullptr;
};

/// A small stage away from the workshop with two running humans and a camera that films them for the pop-up: the
/// first is of the lowest level, the second of the level that the offer sells.
struct GetHumanPopUpPreviewBehaviors : Attachment {
    PreviewHumanBehaviors previewHuman1;
    PreviewHumanBehaviors previewHuman2;
    /// Draws into the picture that the pop-up shows.
    Camera* camera = nullptr;
};

/// Offers three humans of a high level, with a preview of one of them outrunning a human of the first level.
class GetHumanPopUpUI : public IDiscountPopUpUI {
public:
    std::vector<ProductContentView> productContentViews;
    Image* previewImage = nullptr;
    /// The preview stage, built at the first opening under this parent.
    const Template* getHumanPopUpPreviewBehaviors = nullptr;
    SceneObject* previewParent = nullptr;
    GetHumanPopUpPreviewBehaviors* instance = nullptr;

    Connection OnOpen(GameStat& gameStat, GameEvent& gameEvent, const Product& productData, const Product& priceOffData,
                      std::function<void()> purchase) override;

protected:
    void OnDisable() override;
};

/// Offers to be rid of the ads, with humans besides.
class NoAdsPopUpUI : public IDiscountPopUpUI {
public:
    Image* humanIcon = nullptr;
    std::vector<ProductContentView> productContentViews;

    Connection OnOpen(GameStat& gameStat, GameEvent& gameEvent, const Product& productData, const Product& priceOffData,
                      std::function<void()> purchase) override;
};

/// Offers a long boost when a short one has ended.
class BoostPopUpUI : public IDiscountPopUpUI {
public:
    std::vector<ProductContentView> productContentViews;

    Connection OnOpen(GameStat& gameStat, GameEvent& gameEvent, const Product& productData, const Product& priceOffData,
                      std::function<void()> purchase) override;
};

/// The HUD buttons that bring a running offer back, with its countdown.
class GetHumanPopUpButton : public AButton {
public:
    Text* timeLimitText = nullptr;
};

class NoAdsPopUpButton : public AButton {
public:
    Text* timeLimitText = nullptr;
};

}  // namespace stickworks
