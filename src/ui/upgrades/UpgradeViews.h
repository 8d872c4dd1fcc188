#pragma once

#include <vector>

#include "engine/widgets/Text.h"
#include "framework/util/SeriarizableDictionary.h"
#include "ui/frame/AUpgradeButton.h"
#include "ui/frame/OpenCloseButton.h"

namespace stickworks {

class Widget;
struct GeneratorType;

/// The card of one generator kind, which sells its next level for screws.
class MachineUpgradeButton : public AUpgradeButton {
public:
    Text* levelText = nullptr;
    Image* lockIcon = nullptr;
    /// All that the card shows only once it is unlocked.
    SceneObject* levelUIsParent = nullptr;

    bool IsLocked() const;
    /// A locked card is of no use, neither for screws nor for an advertisement.
    void SetLocked(bool locked);

protected:
    void SetGraphic(bool isActive) override;
};

/// The machine upgrade window.
struct MachineUpgradesUI : Attachment {
    OpenCloseButton* closeButton = nullptr;
    SeriarizableDictionary<const GeneratorType*, MachineUpgradeButton*> machineUpgradeButtons;
};

/// A HUD button whose caption greys out with it.
template <class Base>
class CaptionedButton : public Base {
public:
    Text* text = nullptr;

protected:
    void SetOtherGraphic(bool /*isActive*/) override { AButton::SetColor(*text, this->button->interactable); }
};

class UpgradeWindowActivateButton : public CaptionedButton<OpenCloseButton> {};
class HumanInfoPopUpActivateButton : public CaptionedButton<AButton> {};

/// A row of the level chart: two humans of one level, and what they merge into.
struct HumanInfoPopUpCell {
    Widget* cellContent = nullptr;
    Image* nextHuman = nullptr;
    /// Leads down to the next row.
    Widget* line = nullptr;
};

/// The level chart.
struct HumanInfoPopUpUI : Attachment {
    OpenCloseButton* closeButton = nullptr;
    /// What scrolls; the rows hang from its top.
    Widget* content = nullptr;
    /// One for each level but the last, all of one height.
    std::vector<HumanInfoPopUpCell> cells;
};

}  // namespace stickworks
