/*
 * Reads what the heads-up display needs: button colours, the timing of automatic adding and
 * merging, the offer of a human for an ad, and the templates of the effects that show a gain.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadHudConfig(const ConfigNode& file, ResourcesData& data) {
    // At least two colours are required, and they keep their order in the file. They are appended,
    // so a second reading into the same data would lengthen the list.
    for (const ConfigNode& color : file["buttonInteractiveColors"].Items(2)) {
        data.buttonInteractiveColors.push_back(color.AsColor());
    }
    data.nonStickManTypesSprite = file["nonStickManTypesSprite"].AsAsset<Sprite>();
    data.machineUpgradeUnlockAreaName = file["machineUpgradeUnlockAreaName"].String();

    // Adding and merging each have their own longest and shortest interval and acceleration, and
    // none of the six may be zero.
    data.autoHumanAddMaximumInterval = file["autoHumanAddMaximumInterval"].Positive();
    data.autoHumanAddMinimumInterval = file["autoHumanAddMinimumInterval"].Positive();
    data.autoHumanAddAccelerationAmount = file["autoHumanAddAccelerationAmount"].Positive();
    data.autoMergeMaximumInterval = file["autoMergeMaximumInterval"].Positive();
    data.autoMergeMinimumInterval = file["autoMergeMinimumInterval"].Positive();
    data.autoMergeAccelerationAmount = file["autoMergeAccelerationAmount"].Positive();

    data.adsHumanButtonRenewTime = file["adsHumanButtonRenewTime"].Positive();
    data.adsHumanChooseRateCurve = file["adsHumanChooseRateCurve"].AsCurve();

    data.moneyGetUIEffectTemplate = file["moneyGetUIEffectTemplate"].AsTemplate();
    data.bonusGetMoneyUIEffectTemplate = file["bonusGetMoneyUIEffectTemplate"].AsTemplate();
    data.screwGetUIEffectTemplate = file["screwGetUIEffectTemplate"].AsTemplate();
    data.getDiamondEffectTemplate = file["getDiamondEffectTemplate"].AsTemplate();
}

}  // namespace stickworks
