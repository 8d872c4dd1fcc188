#pragma once

#include <string>

#include "ui/frame/AButton.h"

namespace stickworks {

class Text;

/// Base of a button with a price. It is renewed with whether that price can be paid.
class AUpgradeButton : public AButton {
public:
    Text* moneyText = nullptr;
    Image* coinImage = nullptr;
    /// Written before the price.
    std::string currencyText;

    /// While the price cannot be paid, the button offers an advertisement instead.
    bool isAdsUpgradeWhenMoneyNotEnoguh = true;
    /// Takes the place of the coin and the price then.
    Image* adsImage = nullptr;
    /// Goes with the advertisement mark, so that the player still knows what to save up for. May be null.
    Text* waivedMoneyText = nullptr;

    void RenewMoneyText(int setAmount);

protected:
    void SetGraphic(bool isActive) override;

private:
    void SetUsable(bool usable);
};

}  // namespace stickworks
