/*
 * Draws a priced button, which either greys out when the price cannot be paid or swaps coin and
 * price for an advertisement mark.
 */
#include "ui/frame/AUpgradeButton.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/AdMediationManager.h"
#include "ui/UISystem.h"

namespace stickworks {

void AUpgradeButton::RenewMoneyText(int setAmount) {
    const std::string amount = UISystem::TranslateShortAmount(setAmount);
    moneyText->SetText(currencyText.empty() ? amount : currencyText + " " + amount);
    if (waivedMoneyText) waivedMoneyText->SetText(moneyText->GetText());
}

void AUpgradeButton::SetGraphic(bool isActive) {
    Object().SetActive(!IsForcedHidden());
    if (IsForcedHidden()) return;
    if (!isAdsUpgradeWhenMoneyNotEnoguh) return SetUsable(isActive && !IsForced());
    if (!adsImage) return;

    adsImage->Object().SetActive(!isActive);
    coinImage->Object().SetActive(isActive);
    moneyText->Object().SetActive(isActive);
    // An unpayable price still leaves the button usable while an advertisement is ready, but a
    // forced button stays unusable.
    SetUsable((isActive || AdMediationManager::Instance().IsRewardedAdReady()) && !IsForced());
    // Must follow SetUsable, which sets the interactable flag read here.
    SetColor(*adsImage, button->interactable);
}

void AUpgradeButton::SetUsable(bool usable) {
    MainElementsSetInteractive(usable);
    SetColor(*coinImage, usable);
    SetColor(*moneyText, usable);
}

}  // namespace stickworks
