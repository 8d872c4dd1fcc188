#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/data/DailyData.h"
#include "game/data/PlanetData.h"
#include "game/data/ShopData.h"
#include "game/data/WorkshopData.h"
#include "services/AdUtils.h"

namespace stickworks {

/// Every tuning value, table and asset that the systems read, loaded once from assets/config and never changed.
/// Times are seconds, and rates are per second.
struct ResourcesData {
    /// The level limit of a new game.
    static constexpr int INIT_HUMAN_MAXLEVEL = 7;

    // General

    StageData stageData;
    std::string textTableName = "TextData";
    AdUtils adUtils;
    /// Lines of "name,token" under a header.
    std::string attributionEventMasterData;
    Curve easeIn;
    Curve easeOut;
    Curve easeInOut;

    // Humans

    /// Both hold the levels in order: the first by saved index, the second by merge level.
    std::vector<const MergeAbleCharacterType*> stickManTypes;
    std::vector<const MergeAbleCharacterType*> stickManMergeAbleTypes;
    const Template* humanDefaultTemplates = nullptr;
    const Template* mergeEffectTemplate = nullptr;
    /// The most that the add buttons put on the merge area.
    int maxHumanInField = 100;
    /// Diamonds for raising the level limit, by the present limit.
    std::vector<int> humanMaxLevelUpgradeRequireList;
    float consumeStaminaPerSecond = 0.1f;
    float regenerateStaminaPerSecond = 0.25f;
    float regenerateStaminePerSecOnMergeArea = 1;
    /// The stamina at which a resting human goes back to work.
    float reRunStaminaThreshold = 1;
    /// How fast a working human gathers speed.
    float runSpeedUpperRate = 1.5f;

    // Carrying

    /// What can be lifted, and what it can be dropped on.
    LayerMask onlyHuman;
    LayerMask putableArea;
    /// From the finger to the carried human, in pixels of a screen that is 1920 high.
    Vector3 humanHoldPosOffset;
    Vector3 stickManHoldedColliderSize{0.1f, 0.1f, 0.1f};

    // Generators and chargers

    std::vector<const GeneratorType*> implementedGenerators;
    /// The speed that each machine upgrade adds.
    float upgradeAmountOfChargePower = 0.1f;
    const Template* energyLineEffectTemplate = nullptr;
    /// The most packets of one generator that are drawn.
    int maxChargeLineEffect = 100;
    /// What each upgrade level adds to a packet's size and speed.
    float chargeLineEffectSizeFactor = 0.02f;
    float chargeLineEffectSpeedFactor = 0.03f;
    /// The charge in one unit of energy.
    float chargeBasePower = 0.01f;
    Color lampActiveColor;
    Color lampDisActiveColor;
    const Template* chargedBatterySpreadEffectTemplate = nullptr;
    const Template* bringBatteryTemplate = nullptr;

    // Tapping and boosts

    float workerSpeedMaxLimitOnAdsBoost = 4;

    // Belts

    // Areas and the camera

    // Highlights, tap effect and sound

    // The rocket station

    // The ship station

    // The human generator

    // Balloons

    // The UFO and the planets

    /// By loop count.
    std::vector<int> requireScrewAmountList;
    std::vector<const PlanetData*> planetDatas;
    LoopRewardData loopRewardData;

    // The HUD

    /// Usable, then unusable.
    std::vector<Color> buttonInteractiveColors;
    /// The area whose opening brings the screw counter and the machine upgrades.
    std::string machineUpgradeUnlockAreaName = "Ship";
    /// From the start of a launch to the lift-off.
    float flightPrepareTime = 5;
    /// How a held add button repeats: the first interval, the shortest, and what each repeat takes off.
    float autoHumanAddMaximumInterval = 0.5f;
    float autoHumanAddMinimumInterval = 0.1f;
    float autoHumanAddAccelerationAmount = 0.05f;
    float autoMergeMaximumInterval = 0.5f;
    float autoMergeMinimumInterval = 0.1f;
    float autoMergeAccelerationAmount = 0.05f;
    float adsHumanButtonRenewTime = 30;
    Curve adsHumanChooseRateCurve;
    const Template* moneyGetUIEffectTemplate = nullptr;
    const Template* bonusGetMoneyUIEffectTemplate = nullptr;
    const Template* screwGetUIEffectTemplate = nullptr;
    const Template* getDiamondEffectTemplate = nullptr;

    // Skins and bundles

    std::vector<const WearingPointType*> wearingPoints;
    std::vector<const SkinData*> skinDatas;
    PurchaseSetting purchaseSetting;

    // Missions and log-in rewards

    DailyMissionObject dailyMissionObject;
    /// The missions drawn each day from the short pool and from the long one.
    int twoMinMissionNumbers = 2;
    int fiveMinMissionNumbers = 1;
    DailyRewardDataObject dailyRewardDataObject;

    /// -1 for a type that is no level.
    int GetIndexOfStickManLevel(const MergeAbleCharacterType* characterType) const;
    /// Null for the last level.
    const MergeAbleCharacterType* GetNextLevelOfStickMan(const MergeAbleCharacterType* characterType) const;
    /// Throws FatalError for an unknown name.
    const GeneratorType& GetGeneratorType(const std::string& generatorName) const;

    /// For the loader: a record that the lists above may point at, kept for as long as this one.
    template <class T>
    T& NewRecord() {
        return *static_cast<T*>(linkedRecords.emplace_back(std::make_shared<T>()).get());
    }

private:
    std::vector<std::shared_ptr<void>> linkedRecords;
};

}  // namespace stickworks
