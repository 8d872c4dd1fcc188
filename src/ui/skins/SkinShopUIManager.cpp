/*
 * Builds the grids of skin buttons once, then keeps their look in step with the diamonds, the
 * unlocked skins and the skins worn. The buttons and the flag that says they exist belong to the
 * view, while the click bindings belong to the manager, so a later run binds the existing buttons
 * anew. The grids must be built before the clicks are bound, because the binding walks the
 * finished lists. A click merely raises an event with the point and the skin; the look changes
 * when the events for its outcome come back.
 */
#include "ui/skins/SkinShopUIManager.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Lists.h"
#include "game/data/SkinUnlockRequireInfos.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/GameFunction.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/shop/ShopUI.h"
#include "ui/skins/SkinViews.h"

namespace stickworks {
namespace {

/// Lays a button's top left corner so far right of and below its parent's.
void PlaceTopLeft(Widget& widget, const Vector2& offset) {
    // With anchors and pivot all in the top left corner, the offset is the distance between the
    // two corners, and a negative y goes down.
    widget.SetAnchors(Align::TOP_LEFT, Align::TOP_LEFT);
    widget.SetPivot(Align::TOP_LEFT);
    widget.SetAnchoredPosition(offset);
}

}  // namespace

void SkinShopUIManager::SetupEvent() {
    // A new balance can change what is affordable at any wearing point, so all the skins are
    // renewed. A change of skin touches one point, and its handler renews just that one.
    gameEvent->onChangeCurrentLoopDiamond.Add(this, &SkinShopUIManager::RenewAllButtonsInteractive);
    gameEvent->onChangeSkin.Add(this, &SkinShopUIManager::SkinButtonsInteractive);
    gameEvent->onSkinUnlocked.Add(this, &SkinShopUIManager::NewSkinGetUIActivate);
    gameEvent->onSkinUnlocked.Add(this, &SkinShopUIManager::RenewAllButtonsInteractive);
}

void SkinShopUIManager::SetupAfterLoadSaveData() {
    ShopContent_Skin* view = View();
    // The flag is kept on the view, which outlasts this manager. Without it a second run would add
    // a second set of buttons.
    if (!view || view->isInitialized) return;
    SetupSkinButtonList(*view);
    view->isInitialized = true;
}

void SkinShopUIManager::SetupButtonListeners() {
    if (NewSkinGetUI* window = mainGameCanvasItems->newSkinGetUI) UseButton(*window->closeButton);
    ShopContent_Skin* view = View();
    if (!view) return;
    // A null skin in the event stands for taking off what is worn at the point.
    for (const auto& [point, button] : view->nullButtons.elementList) {
        BindClick(*button->button, [this, point] { gameEvent->onSkinButtonPushed(*point, nullptr); });
    }
    for (const auto& [point, infos] : view->buttons.elementList) {
        // The lambda takes copies of the point and skin pointers, so it does not depend on the
        // loop's references.
        for (const SkinButtonInfo& info : infos) {
            BindClick(*info.skinButton->button,
                      [this, point, skin = info.skinData] { gameEvent->onSkinButtonPushed(*point, skin); });
        }
    }
}

void SkinShopUIManager::RenewAllButtonsInteractive() {
    ShopContent_Skin* view = View();
    if (!view) return;
    // The buttons that take a skin off are left out: their look depends only on what is worn,
    // which neither diamonds nor an unlocking decides here.
    for (const auto& [point, infos] : view->buttons.elementList) {
        const SkinData* worn = WornAt(*point);
        for (const SkinButtonInfo& info : infos) {
            SkinButtonSetInteractive(info.skinData, *info.skinButton, IsSkinUnlocked(*info.skinData),
                                     info.skinData == worn);
        }
    }
}

// Null when there is no shop window or it has no skin tab; the callers then do nothing.
ShopContent_Skin* SkinShopUIManager::View() const {
    const ShopUI* shop = mainGameCanvasItems->shopUI;
    return shop ? shop->skinShopUI : nullptr;
}

void SkinShopUIManager::SetupSkinButtonList(ShopContent_Skin& view) {
    for (const WearingPointType* point : Resources().wearingPoints) {
        SkinButton& button = MakeSkinButton(view);
        view.nullButtons.Add(point, &button);
        button.Object().name = "skinOffButton_" + point->pointName;
        SetupSkinButton(nullptr, button);
        SkinButtonSetInteractive(nullptr, button, false, WornAt(*point) == nullptr);
    }
    for (const SkinData* skin : Resources().skinDatas) {
        SkinButton& button = MakeSkinButton(view);
        // The button gets its own copy because the ads count in it is changed, and the configured
        // requirement must keep its value. The copy has to be there before the saved count is
        // loaded into it and before the button's look is worked out from it. Every configured skin
        // needs a requirement, as it is used unchecked.
        button.skinUnlockRequireInfo.data = skin->skinUnlockRequireInfo.data->CopyData();
        Load_SkinUnlockForAdsCounterSaveData(*skin, button);
        // The first skin of a point creates the point's list. Skins keep their configured order,
        // which is also their order in the grid.
        view.buttons[skin->wearingPointType].emplace_back(skin, &button);
        SetupSkinButton(skin, button);
        SkinButtonSetInteractive(skin, button, IsSkinUnlocked(*skin), WornAt(*skin->wearingPointType) == skin);
    }
    // Comes last, since the height of each grid depends on how many buttons its point has.
    SetSkinButtonsPosition(view);
}

SkinButton& SkinShopUIManager::MakeSkinButton(ShopContent_Skin& view) const {
    SceneObject& object = GameFunction::Spawn(view.skinButtonTemplate, &view.skinButtonsParent->Object().transform);
    return *object.Get<SkinButton>();
}

void SkinShopUIManager::SetupSkinButton(const SkinData* skinData, SkinButton& skinButton) {
    // All the requirement marks start hidden; SkinButtonSetInteractive then brings up what
    // applies.
    skinButton.requireLoopDiamondBackGround->Object().SetActive(false);
    skinButton.requireAdsBackGround->Object().SetActive(false);
    skinButton.requireMapResultBackGround->SetActive(false);
    skinButton.buttonImage->Object().SetActive(skinData == nullptr);
    skinButton.buttonIcon->Object().SetActive(skinData != nullptr);
    if (skinData) {
        skinButton.Object().name = "skinButton_" + skinData->skinName;
        skinButton.buttonIcon->sprite = skinData->sprite;
    } else {
        skinButton.buttonImage->sprite = Resources().emptyButtonSprite;
    }
}

void SkinShopUIManager::SkinButtonSetInteractive(const SkinData* skinData, SkinButton& skinButton, bool isUnlocked,
                                                 bool isChosenSkin) const {
    skinButton.outlineImage->SetActive(isChosenSkin);
    // A button of no skin has no requirement to look at, so the outline is all that changes on it
    // and isUnlocked is not used.
    if (!skinData) {
        skinButton.requireLoopDiamondBackGround->Object().SetActive(false);
        return;
    }
    // Null for a requirement that has no price. Such a skin can be pressed only once it is
    // unlocked, and shows the planet map mark until then. A priced one can be pressed as soon as
    // its price can be met, and an unlocked one at any time, to be worn.
    auto* priced = dynamic_cast<ISkinUnlockRequireInfo*>(skinButton.skinUnlockRequireInfo.data.get());
    skinButton.RenewButtonInteractable(isUnlocked || (priced && priced->CanUnlock(*gameStat)));
    skinButton.SetRequireText(isUnlocked);
    skinButton.requireMapResultBackGround->SetActive(!priced && !isUnlocked);
}

void SkinShopUIManager::Load_SkinUnlockForAdsCounterSaveData(const SkinData& skinData, SkinButton& skinButton) {
    auto* ads = dynamic_cast<SkinUnlockRequireInfo_Ads*>(skinButton.skinUnlockRequireInfo.data.get());
    if (!ads) return;
    const int configured = ads->requireAdsCount;
    // With 3 configured, a saved 5 becomes 3, a saved 1 stays 1, and a skin without a saved count
    // starts at 3. The result is written back, so the saved data has an entry for each skin
    // unlocked by ads.
    auto& counters = Saved().rewardAdsCounter;
    // A saved count above the configured one is from a dearer past.
    ads->requireAdsCount = std::min(counters.ValueOr(skinData.skinName, configured), configured);
    counters[skinData.skinName] = ads->requireAdsCount;
    ads->identifyName = skinData.skinName;
}

void SkinShopUIManager::SetSkinButtonsPosition(ShopContent_Skin& view) {
    const float parentWidth = view.skinButtonsParent->LocalRect().Size().x;
    float top = 0;
    int pointIndex = 0;
    // The take-off buttons were added in the order of the configured points, so pointIndex finds
    // the matching title. Points beyond the titles get the space but no heading.
    for (const auto& [point, nullButton] : view.nullButtons.elementList) {
        if (pointIndex < CountOf(view.pointTitles)) PlaceTopLeft(*view.pointTitles[pointIndex], {0, -top});
        top += POINTTITLE_HEIGHT;
        ++pointIndex;

        // A point without skins gets an empty list here, so the pointer is never null.
        const std::vector<SkinButtonInfo>* infos = &view.buttons[point];
        const float w =
            infos->empty() ? nullButton->rectTransform->Size().x : infos->front().skinButton->rectTransform->Size().x;
        // What is left of the parent's width beside four buttons is shared among the three gaps
        // between them. A parent of 860 with buttons of 200 leaves 60, so the step is 200 + 20 -
        // 10 = 210 and the columns start at 10, 220, 430 and 640.
        const float spare = std::fmod(parentWidth, w * SKINBUTTON_LINECOUNT);
        const Vector2 origin{SIDEPADDING, -SIDEPADDING - top};
        PlaceTopLeft(*nullButton->rectTransform, origin);
        // Slot 0 belongs to the take-off button, so skins count from 1: the fifth skin has i = 5
        // and stands in column 1 of row 1.
        for (int i = 1; i <= CountOf(*infos); ++i) {
            const Vector2 step{(w + spare / 3 - SIDEPADDING) * (i % SKINBUTTON_LINECOUNT),
                               -(w + 2 * SIDEPADDING) * (i / SKINBUTTON_LINECOUNT)};
            PlaceTopLeft(*(*infos)[i - 1].skinButton->rectTransform, origin + step);
        }
        // The take-off button counts as well: three skins fill one row of four, and a fourth skin
        // opens a second row.
        const int rows = CountOf(*infos) / SKINBUTTON_LINECOUNT + 1;
        top += rows * (w + 2 * SIDEPADDING);
    }
    Widget& parent = *view.skinButtonsParent;
    // The parent grows to hold all the grids, with its width unchanged.
    parent.SetSize({parent.Size().x, top + SIDEPADDING});
}

// The skin that comes with the event is not read. What is worn is looked up in the game's state,
// which must therefore be up to date before the event is raised.
void SkinShopUIManager::SkinButtonsInteractive(const WearingPointType& wearingPointType, const SkinData*) {
    ShopContent_Skin* view = View();
    if (!view) return;
    const SkinData* worn = WornAt(wearingPointType);
    if (SkinButton* nullButton = view->nullButtons.ValueOr(&wearingPointType, nullptr)) {
        SkinButtonSetInteractive(nullptr, *nullButton, false, worn == nullptr);
    }
    const auto* infos = view->buttons.GetElement(&wearingPointType);
    // A point without skins has no element, and an empty list takes its place.
    for (const SkinButtonInfo& info : infos ? infos->value : std::vector<SkinButtonInfo>{}) {
        SkinButtonSetInteractive(info.skinData, *info.skinButton, IsSkinUnlocked(*info.skinData),
                                 info.skinData == worn);
    }
}

void SkinShopUIManager::NewSkinGetUIActivate(const SkinData& unlockedSkinData) {
    NewSkinGetUI* window = mainGameCanvasItems->newSkinGetUI;
    if (!window) return;
    window->skinImage->sprite = unlockedSkinData.sprite;
    window->Object().SetActive(true);
}

// A point with no entry counts as wearing nothing, the same as one whose entry is null.
const SkinData* SkinShopUIManager::WornAt(const WearingPointType& wearingPointType) const {
    return gameStat->currentSkins.ValueOr(&wearingPointType, nullptr);
}

}  // namespace stickworks
