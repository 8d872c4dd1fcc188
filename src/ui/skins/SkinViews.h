#pragma once

#include <memory>
#include <vector>

#include "framework/util/SeriarizableDictionary.h"
#include "game/data/ASkinUnlockRequireInfo.h"
#include "game/data/ShopData.h"
#include "ui/frame/AButton.h"

namespace stickworks {

class Template;
class Widget;

/// A button of the skin tab: one skin of one wearing point, or none. It carries its own copy of the skin's
/// requirement, which counts down for as long as the screens last.
class SkinButton : public AButton, public SkinUnlockRequireView {
public:
    Widget* rectTransform = nullptr;
    /// Shown round the skin that is worn.
    SceneObject* outlineImage = nullptr;
    Image* buttonImage = nullptr;
    /// Says that the skin is won on the planet map. Shown while such a skin is locked.
    SceneObject* requireMapResultBackGround = nullptr;
    /// Null on a button of no skin.
    SkinUnlockRequireInfo skinUnlockRequireInfo;

    /// Shows the requirement's price, if it has one to show.
    void SetRequireText(bool isUnlocked);
};

struct SkinButtonInfo {
    SkinButtonInfo(const SkinData* skinData, SkinButton* skinButton) : skinData(skinData), skinButton(skinButton) {}

    const SkinData* skinData;
    SkinButton* skinButton;
};

/// The shop's skin tab. Its grids are made by the first run that finds them missing, and last as long as the screens.
struct ShopContent_Skin : Attachment {
    const Template* skinButtonTemplate = nullptr;
    /// Holds the grids, one wearing point under another.
    Widget* skinButtonsParent = nullptr;
    /// The buttons that take each point's skin off.
    SeriarizableDictionary<const WearingPointType*, SkinButton*> nullButtons;
    SeriarizableDictionary<const WearingPointType*, std::vector<SkinButtonInfo>> buttons;
    /// The heading over each point's grid, in the order of the configuration's points.
    std::vector<Widget*> pointTitles;
    bool isInitialized = false;
};

/// The window that shows a skin that has just been unlocked.
struct NewSkinGetUI : Attachment {
    Image* skinImage = nullptr;
    /// Hides the window by its own binding.
    Button* closeButton = nullptr;
};

}  // namespace stickworks
