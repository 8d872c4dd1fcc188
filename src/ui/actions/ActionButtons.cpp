/*
 * Gives the action buttons their own reactions to being usable, unusable, forced hidden or out of
 * room, on top of what the base button draws.
 */
#include "ui/actions/ActionButtons.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace stickworks {

void HumanAdsAddButton::SetHumanMaxState(bool isActive) {
    maxText->Object().SetActive(!isActive);
    // The stamp stands where the offer and its clock were.
    adsImage->Object().SetActive(isActive);
    timeSlider->Object().SetActive(isActive);
    // A full field always switches the button off. With room the caller decides, since an
    // advertisement must be ready too.
    if (!isActive) RenewButtonInteractable(false);
}

void HumanAdsAddButton::SetOtherGraphic(bool isActive) {
    SetColor(*adsImage, isActive);
    SetColor(*adsText, isActive);
    SetColor(timeSlider->fill, isActive);
}

void BoostButton::SetOtherGraphic(bool isActive) {
    // Depends on the forced mode alone, not on isActive.
    animator->SetEnabled(!IsForcedHidden());
    adsImage->Object().SetActive(!IsForcedHidden());
    SetColor(*text, isActive);
    SetColor(*adsImage, isActive);
}

void MergeButton::SetOtherGraphic(bool isActive) {
    for (Image* image : iconImages) SetColor(*image, isActive);
    SetColor(*text, isActive);
}

}  // namespace stickworks
