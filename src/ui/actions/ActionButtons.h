#pragma once

#include <vector>

#include "ui/frame/AUpgradeButton.h"

// The views of the buttons with which the workshop is played.
namespace stickworks {

class Animator;
class HoldableButton;
class Slider;

/// Buys humans for as long as it is held.
class HumanAddButton : public AUpgradeButton {
public:
    /// Shown while the merge area is full.
    Text* maxText = nullptr;
    HoldableButton* holdButtonInfo = nullptr;
};

/// Offers a human for an advertisement.
class HumanAdsAddButton : public AButton {
public:
    Text* maxText = nullptr;
    Image* adsImage = nullptr;
    Text* adsText = nullptr;
    /// The time left until another level is offered.
    Slider* timeSlider = nullptr;

    /// False when the merge area is full.
    void SetHumanMaxState(bool isActive);

protected:
    void SetOtherGraphic(bool isActive) override;
};

/// Raises what a battery pays.
class BatteryIncomeButton : public AUpgradeButton {
public:
    /// Plays whenever its object is shown, and signals its end to a listener there.
    Animator* effectAnimator = nullptr;
};

/// Offers a spell of fast work for an advertisement. The part that is clicked is a child, which stays hidden until
/// there is work to speed up.
class BoostButton : public AButton {
public:
    Text* text = nullptr;
    Image* adsImage = nullptr;
    /// With the states "Idle" and "Boosting".
    Animator* animator = nullptr;
    Text* boostTimeCountText = nullptr;

protected:
    void SetOtherGraphic(bool isActive) override;
};

/// Merges pairs for as long as it is held.
class MergeButton : public AButton {
public:
    std::vector<Image*> iconImages;
    Text* text = nullptr;
    /// With the bool "isActive".
    Animator* animator = nullptr;
    HoldableButton* holdableButton = nullptr;

protected:
    void SetOtherGraphic(bool isActive) override;
};

}  // namespace stickworks
