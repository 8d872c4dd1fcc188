/*
 * Puts the shop's state on its widgets: a bundle's items on their views, a price-off's remaining
 * time as text, visible children in rows, and the page of the chosen tab. Price-offs are read from
 * the saved data at each call, so a clock is right whenever it is asked for. Rows are placed only
 * when Arrange is called, so whoever hides or shows a child has to call it afterwards. The tabs
 * keep the one piece of state here, the selected index.
 */
#include "ui/shop/ShopViews.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "game/data/PurchaseRewardItems.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

/// Half the distance between two content views.
constexpr float PRODUCTCONTENT_VIEWPADDING = 50;

// A boost of this kind shows its icon without an amount.
bool IsHyperBoost(const APurchaseRewardItemData& item) {
    return dynamic_cast<const PurchaseRewardItem_HyperBoost*>(&item) != nullptr;
}

}  // namespace

void SetProductContentView(const PurchasingDataList& bundle, const std::vector<ProductContentView>& views) {
    int shown = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const ProductContentView& view = views[i];
        // The number of views sets the limit: items beyond it are not shown, and views beyond the
        // items are hidden.
        const APurchaseRewardItemData* item =
            i < bundle.datas.size() ? bundle.datas[i].purchaseRewardItemDatas.get() : nullptr;
        view.contentImage->Object().SetActive(item != nullptr);
        view.getAmountText->Object().SetActive(item && !IsHyperBoost(*item) && item->getAmount > 0);
        if (!item) continue;
        ++shown;
        view.contentImage->sprite = item->GetItemIcon();
        view.getAmountText->SetText(std::to_string(item->getAmount));
    }
    if (views.empty() || shown == 0) return;

    // The others follow the first one, so the row keeps its middle however many it shows.
    const Vector2 first = views.front().anchor - Vector2((shown - 1) * PRODUCTCONTENT_VIEWPADDING, 0);
    // Views stand 100 apart. Three of them on an anchor at x = 0 stand at -100, 0 and 100; two
    // stand at -50 and 50.
    for (int i = 0; i < shown; ++i) {
        views[i].contentImage->Object().Get<Widget>()->SetAnchoredPosition(
            first + Vector2(2 * PRODUCTCONTENT_VIEWPADDING * i, 0));
    }
}

const PriceOffData* FindPriceOff(const std::string& priceOffTag) {
    // Every key contains the empty string, so without this test an empty tag would find the first
    // offer there is.
    if (priceOffTag.empty()) return nullptr;
    const auto* offer = Saved().priceOffStatus.Search(
        [&](const auto& element) { return element.key.find(priceOffTag) != std::string::npos; });
    return offer ? &offer->value : nullptr;
}

// The offer's length is in seconds: 600 with 75.9 elapsed leaves 525, shown as 08:45. An offer
// that has run out but is still in the saved data gives 00:00; nothing is returned only when no
// offer matches.
std::optional<std::string> PriceOffRemainText(const std::string& priceOffTag) {
    const PriceOffData* offer = FindPriceOff(priceOffTag);
    if (!offer) return std::nullopt;
    const double elapsed = Engine::Current().clock.SecondsSince(offer->appearDateTimeBinary);
    // A clock that has been put back shows no more than the whole length.
    const int remaining = std::clamp(offer->endTime - static_cast<int>(std::max(elapsed, 0.0)), 0, offer->endTime);
    return fmt::format("{:02}:{:02}", remaining / 60, remaining % 60);
}

// The number of columns must be at least 1, or the loop over the rows would not advance. Each
// active child needs a Widget.
void ShownRows::Arrange() const {
    std::vector<Widget*> shown;
    for (const Transform* child : GetTransform().Children()) {
        if (child->Object().IsActiveSelf()) shown.push_back(child->Object().Get<Widget>());
    }
    float top = 0;
    for (std::size_t first = 0; first < shown.size(); first += columns) {
        // The last row may be shorter. Its width is summed from its own cells, so it is centred by
        // itself.
        const auto row = std::span(shown).subspan(first, std::min<std::size_t>(columns, shown.size() - first));
        float width = gap.x * static_cast<float>(row.size() - 1);
        float height = 0;
        for (const Widget* cell : row) {
            width += cell->Size().x;
            height = std::max(height, cell->Size().y);
        }
        // Anchored at the holder's top middle, as the layout leaves them.
        float left = -width / 2;
        for (Widget* cell : row) {
            // The position is the cell's middle, and a cell lower than its row stands halfway down
            // it.
            cell->SetAnchoredPosition({left + cell->Size().x / 2, top - height / 2});
            left += cell->Size().x + gap.x;
        }
        top -= height + gap.y;
    }
    // Each row has also taken a gap below it, and the last one is given back. Three rows of 100
    // with gaps of 10 leave top at -330, so the height is 320 plus the margin. With nothing shown,
    // the margin alone remains.
    Widget& holder = *Object().Get<Widget>();
    holder.SetSize({holder.Size().x, (shown.empty() ? 0 : -top - gap.y) + margin});
}

void ShopActivateButton::SetOtherGraphic(bool isActive) {
    SetColor(*text, isActive);
    SetColor(*outLineImage, isActive);
}

void ShopTabs::AddTab(const Tab& tab) {
    const std::size_t index = tabs.size();
    tabs.push_back(tab);
    // The click holds the tab's index, so the order of the tabs must not change once they are
    // added.
    tab.button->onClick.Add([this, index] { Select(index); });
    // Selecting again after each addition hides the new page unless it is the selected one.
    Select(selected);
}

// The index must be that of an added tab, as it is used unchecked for the card's height.
void ShopTabs::Select(std::size_t index) {
    selected = index;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].page->SetActive(i == index);
        tabs[i].selectedMark->SetActive(i == index);
    }
    if (!card) return;
    const float width = card->Size().x;
    if (const std::optional<float> height = tabs[index].cardHeight) {
        // Hung from the top middle and placed by its centre: a height of 600 with a margin of 40
        // puts the centre at -340, and so the top edge at -40.
        card->SetAnchors({0.5f, 1}, {0.5f, 1});
        card->SetSize({width, *height});
        card->SetAnchoredPosition({0, -cardMargin - *height / 2});
    } else {
        // Stretched between the parent's bottom and top, so the height is given as a difference
        // from the parent's: a margin of 40 in a parent of 1000 makes the card 920 tall.
        card->SetAnchors({0.5f, 0}, {0.5f, 1});
        card->SetSize({width, -2 * cardMargin});
        card->SetAnchoredPosition({});
    }
}

}  // namespace stickworks
