#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Attachment.h"
#include "game/data/ShopData.h"
#include "game/save/SaveData.h"
#include "ui/frame/AButton.h"

namespace stickworks {

class Image;
class OpenCloseButton;
class Text;
class Widget;

/// One item of a bundle as a button or a window shows it: its icon, and how many.
struct ProductContentView {
    Image* contentImage = nullptr;
    Text* getAmountText = nullptr;
    /// The middle of the row, where the image of a first view stands that is shown alone.
    Vector2 anchor;
};

/// A button that grants a bundle. Its manager points it at a bundle; the layout gives it its content views, which stand
/// in a row that starts at the first one.
struct PurchaseButton : Attachment {
    Button* button = nullptr;
    Image* productImage = nullptr;
    /// Shown while it sells a price-off, with the rate and the time that is left.
    SceneObject* priceOffRoot = nullptr;
    Text* priceOffText = nullptr;
    Text* priceOffRemainText = nullptr;
    /// Of the price-off that it shows; empty for none.
    std::string priceOffTag;
    std::vector<ProductContentView> productContentViews;
};

/// Shows the items of a bundle on views that stand in a row: the first one moves left by half a step for each one
/// more, so that the row keeps its middle.
void SetProductContentView(const PurchasingDataList& bundle, const std::vector<ProductContentView>& views);

/// mm:ss of what is left of a price-off, or nothing when it has ended.
std::optional<std::string> PriceOffRemainText(const std::string& priceOffTag);
/// The first running price-off whose tag contains the given one.
const PriceOffData* FindPriceOff(const std::string& priceOffTag);

/// The shop's offer to be rid of the ads.
struct ShopContent_NoAds : Attachment {
    SceneObject* contentRoot = nullptr;
    PurchaseButton* purchaseButton = nullptr;
};

/// Things laid out under one another from the top, in rows of a few, as the shop's sections and its bundle buttons
/// are. One that is hidden gives up its place when they are arranged again, and the holder takes the height of the
/// rest, so that a list scrolls no further than what it shows.
struct ShownRows : Attachment {
    int columns = 1;
    Vector2 gap;
    /// Below the last row.
    float margin = 0;

    void Arrange() const;
};

/// The shop's bundles of humans and the like. Buttons 0 to 3 have their own kinds; those from 4 on are for skins.
struct ShopContent_HumanProduct : Attachment {
    SceneObject* purchaseButtonsRoot = nullptr;
    std::vector<PurchaseButton*> purchaseButtons;
    /// On the root: the buttons that sell nothing leave no hole.
    ShownRows* purchaseButtonRows = nullptr;
};

/// Raises the highest level up to which humans merge, for diamonds.
struct ShopContent_HumanLevelUpgrade : Attachment {
    Image* currentLevelHumanImage = nullptr;
    Text* currentLevelText = nullptr;
    Button* upgradeButton = nullptr;
    Text* upgradeButtonText = nullptr;
    Image* upgradeButtonIcon = nullptr;
    SceneObject* maxText = nullptr;
};

/// The window that shows what a purchase has brought.
struct PurchaseSuccessUI : Attachment {
    /// Hides the window by itself.
    OpenCloseButton* okButton = nullptr;
    std::vector<ProductContentView> productContentViews;
};

/// The HUD's shop button, with a badge for what the shop has in store.
class ShopActivateButton : public AButton {
public:
    Image* outLineImage = nullptr;
    Text* text = nullptr;
    SceneObject* exclamationIconParent = nullptr;

protected:
    void SetOtherGraphic(bool isActive) override;
};

/// The tab bar of the shop window: one button for each page, which shows its page and hides the others. It works by
/// itself, whatever the pages hold. A page of a list has the window as tall as the screen allows; a page that holds a
/// set amount has it as tall as that, so that a tall screen leaves no bare band in it. The window's top stays, and with
/// it the tabs under the finger.
struct ShopTabs : Attachment {
    struct Tab {
        Button* button = nullptr;
        SceneObject* page = nullptr;
        /// Shown on the tab whose page is shown.
        SceneObject* selectedMark = nullptr;
        /// The window's card while the page is shown, or nothing for one as tall as the screen allows.
        std::optional<float> cardHeight;
    };

    std::vector<Tab> tabs;
    /// The window's card, which hangs from its parent's top by the margin and reaches as low as the page needs.
    Widget* card = nullptr;
    float cardMargin = 0;

    /// For the layout: a click on the tab shows its page.
    void AddTab(const Tab& tab);
    void Select(std::size_t index);

private:
    std::size_t selected = 0;
};

}  // namespace stickworks
