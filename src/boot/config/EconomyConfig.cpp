/*
 * Reads the money and income a stage starts with, the two upgrades that every stage has, and the
 * price list for raising the highest human level.
 */
#include "boot/config/ConfigReaders.h"

namespace stickworks {

void ReadEconomyConfig(const ConfigNode& file, ResourcesData& data) {
    StageData& stage = data.stageData;
    stage.initMoney = file["initMoney"].Int(0);
    stage.initBatterySold = file["initBatterySold"].Int(1);
    stage.batterySoldIncreaseAmount = file["batterySoldIncreaseAmount"].Int(0);
    stage.upgradeInfo_AddHuman = ReadUpgradeInfo(file["upgradeInfo_AddHuman"], "AddHuman");
    stage.upgradeInfo_BatteryIncome = ReadUpgradeInfo(file["upgradeInfo_BatteryIncome"], "BatteryIncome");

    // Needs at least one amount for each human level, so the levels must be read before this file.
    data.humanMaxLevelUpgradeRequireList =
        ReadAmounts(file["humanMaxLevelUpgradeRequireList"], data.stickManMergeAbleTypes.size());
}

}  // namespace stickworks
