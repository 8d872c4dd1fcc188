/*
 * Fills in the discount pop-ups and connects their purchase buttons. The base OnOpen sets the
 * button's picture and returns the click connection, which each override hands on to its caller.
 * The human offer also drives a preview stage that is built once, kept between openings and
 * switched off with the pop-up.
 */
#include "ui/shop/OfferViews.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "game/data/PurchaseRewardItems.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

// Names of the animator's parameter and state, which the preview's animators must have.
constexpr NameId SPEED = "Speed";
constexpr NameId RUN = "Run";
/// The first human jogs, and the one on offer runs as fast as his level works, within what still reads as running.
constexpr float SLOW_RUN_RATE = 0.75f;
constexpr float FASTEST_RUN = 2.5f;

}  // namespace

// The full-price bundle goes unused here; the button shows the picture of the discounted one.
Connection IDiscountPopUpUI::OnOpen(GameStat&, GameEvent&, const Product&, const Product& priceOffData,
                                    std::function<void()> purchase) {
    purchaseButton->productImage->sprite = priceOffData.value.productImage;
    return purchaseButton->button->onClick.Connect(std::move(purchase));
}

Connection GetHumanPopUpUI::OnOpen(GameStat& gameStat, GameEvent& gameEvent, const Product& productData,
                                   const Product& priceOffData, std::function<void()> purchase) {
    // Later openings reuse the stage, so the picture needs to be tied to the camera's target only
    // once.
    if (!instance) {
        instance =
            getHumanPopUpPreviewBehaviors->Instantiate(previewParent->transform).Get<GetHumanPopUpPreviewBehaviors>();
        previewImage->texture = instance->camera->target;
    }
    // Connected before the preview is filled in, so that the early return below can still hand the
    // connection back.
    Connection connection =
        IDiscountPopUpUI::OnOpen(gameStat, gameEvent, productData, priceOffData, std::move(purchase));
    instance->Object().SetActive(true);

    const MergeAbleCharacterType& first = *Resources().stickManMergeAbleTypes.front();
    instance->previewHuman1.animator->Play(RUN);
    instance->previewHuman1.animator->SetFloat(SPEED, first.baseAnimationSpeed * SLOW_RUN_RATE);

    // The runner is taken from the first item of the full-price bundle, while the contents listed
    // below come from the discounted one. An empty bundle counts as one without a human.
    const auto& items = productData.value.datas;
    const MergeAbleCharacterType* offered =
        items.empty() ? nullptr : items.front().purchaseRewardItemDatas->GetHumanType();
    if (!offered) {
        Log::Error("[GetHumanPopUpUI] Invalid character type!");
        return connection;
    }
    PreviewHumanBehaviors& runner = instance->previewHuman2;
    runner.meshRenderer->mesh = offered->mesh;
    runner.meshRenderer->SetMaterial(offered->material);
    runner.animator->Play(RUN);
    // An animation speed of 1.2 and a base speed of 1.5 give 1.8; 1.5 and 2 would give 3 and are
    // held at 2.5.
    runner.animator->SetFloat(SPEED, std::min(offered->baseAnimationSpeed * offered->baseSpeed, FASTEST_RUN));

    SetProductContentView(priceOffData.value, productContentViews);
    return connection;
}

void GetHumanPopUpUI::OnDisable() {
    // The pop-up may be disabled before its first opening, when there is no stage yet. OnOpen
    // switches the stage on again.
    if (instance) instance->Object().SetActive(false);
}

Connection NoAdsPopUpUI::OnOpen(GameStat& gameStat, GameEvent& gameEvent, const Product& productData,
                                const Product& priceOffData, std::function<void()> purchase) {
    humanIcon->sprite = priceOffData.value.productImage;
    SetProductContentView(priceOffData.value, productContentViews);
    return IDiscountPopUpUI::OnOpen(gameStat, gameEvent, productData, priceOffData, std::move(purchase));
}

Connection BoostPopUpUI::OnOpen(GameStat& gameStat, GameEvent& gameEvent, const Product& productData,
                                const Product& priceOffData, std::function<void()> purchase) {
    SetProductContentView(priceOffData.value, productContentViews);
    return IDiscountPopUpUI::OnOpen(gameStat, gameEvent, productData, priceOffData, std::move(purchase));
}

}  // namespace stickworks
