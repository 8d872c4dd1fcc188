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

struct Sound;

struct GameSoundSystemResources {
    std::shared_ptr<const Sound> buttonClickSound;
};

struct ShipStationSystemResources {
    /// In the order in which they are unlocked.
    std::vector<const ShipType*> shipTemplates;
    const Template* coinSpreadEffect_Ship = nullptr;
    /// A battery of the cargo, its scale, and the size of its cell.
    const Template* stackBatteryTemplate = nullptr;
    Vector3 stackEffectInitScale = ONE;
    float stackEffectWidth = 0;
    float stackEffectHeight = 0;
    float stackEffectLength = 0;
};

struct BalloonWorkerEffectSystemResources {
    const Template* balloonWorkerTemplate = nullptr;
    const Template* balloonDiamondWorkerTemplate = nullptr;
    /// The ray that finds a tapped balloon.
    LayerMask balloonWorkerLayer;
    float maxDistance = 1000;
    /// A new best human of this level or above brings a balloon at once.
    int spawnLevel = 4;
    float spawnEffectPeriod = 180;
};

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

    /// What each tap adds to the speed limit and the animation speed, and how fast both sink back.
    float workerSpeedLimitRisePower = 0.05f;
    float workerSpeedLimitFixPowerPerTime = 0.5f;
    /// The stamina that each tap gives every seated human.
    float workerStaminaHealingPower = 0.01f;
    /// The speed limit at rest, under tapping and in a boost.
    float workerBaseMaxSpeed = 1;
    float workerMaxOverLimitSpeed = 2;
    float workerSpeedMaxLimitOnAdsBoost = 4;
    /// The animation speed under tapping and in a boost.
    float workerAnimationMultiplyMaxPower = 5;
    float workerAnimSpeedMaxPowerOnAdsBoost = 3;

    // Belts

    const GeneratorType* conveyorType = nullptr;
    /// The speed that each unit of energy adds, and how fast it is lost.
    float beltMoveSpeedBase = 1;
    float beltMoveSpeedDownAmount = 0.2f;

    // Areas and the camera

    float areaMoveAnimationTime = 1;
    /// How far a finger scrolls the map, and the pixels that it must move to do so.
    float cameraMovePower = 1;
    float cameraMoveMinThreshold = 5;

    // Highlights, tap effect and sound

    MaterialRef chosenEffectMaterial;
    const Template* tapEffectTemplate = nullptr;
    float tapEffectSpeedPower = 1;
    float tapEffectDistanceToCamera = 20;
    GameSoundSystemResources systemResources_GameSound;

    // The rocket station

    /// By the station's level.
    std::vector<const RocketType*> rocketTemplates;
    /// The charge in one unit of energy; a battery holds a hundred.
    float rocketMiniMeterIncreaseAmount = 0.1f;
    const Template* coinSpreadEffect_Rocket = nullptr;
    /// From the foot of the rocket to where the cheering humans look.
    Vector3 humanLookPointOffset;
    MaterialRef fillMeterEmptyMaterial;
    MaterialRef fillMeterFillMaterial;

    // The ship station

    ShipStationSystemResources systemResources_ShipStation;

    // The human generator

    /// The charge in one unit of energy, before the first human has been made.
    float humanGeneratorMeterIncreaseAmount = 0.005f;
    /// The full segments that keep the button glowing after a push.
    int humanGeneratableCount = 10;
    MaterialRef buttonFlushMaterial;
    const GachaBoxType* gachaBoxType = nullptr;
    const Template* fluidSplashEffectTemplate = nullptr;
    const Template* floatingHumanTemplate = nullptr;
    /// The degrees that the ring of floating figures turns.
    float floatingHumanMovePower = 1;

    // Balloons

    BalloonWorkerEffectSystemResources systemResources_BalloonWorkerEffect;

    // The UFO and the planets

    /// By loop count.
    std::vector<int> requireScrewAmountList;
    std::vector<const PlanetData*> planetDatas;
    LoopRewardData loopRewardData;
    /// The dome when repaired, then when broken.
    std::vector<MaterialRef> ufoGrassMaterial;
    /// The pose of the repaired UFO.
    Vector3 ufoStandLocalPosition;
    Quaternion ufoStandLocalRotation;
    const Template* metalSparkEffectTemplate = nullptr;
    const Template* ufoStarTemplate = nullptr;
    const Template* stageMap = nullptr;
    const Template* planetBaseTemplate = nullptr;
    MaterialRef mapSkybox;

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

    /// A level that the player does not know yet, and the choice of no skin.
    SpriteRef nonStickManTypesSprite;
    SpriteRef emptyButtonSprite;
    /// The icons of the bundles' items.
    SpriteRef moneyTexture;
    SpriteRef screwTexture;
    SpriteRef loopDiamondTexture;
    SpriteRef noAdsTexture;
    SpriteRef hyperBoostTexture;
    std::vector<const WearingPointType*> wearingPoints;
    std::vector<const SkinData*> skinDatas;
    PurchaseSetting purchaseSetting;

    // Missions and log-in rewards

    DailyMissionObject dailyMissionObject;
    /// The missions drawn each day from the short pool and from the long one.
    int twoMinMissionNumbers = 2;
    int fiveMinMissionNumbers = 1;
    /// The diamonds for finishing them all.
    int allCompleteMissionReward = 3;
    DailyRewardDataObject dailyRewardDataObject;

    // The ranking

    /// The range of the top rival's money in a new game.
    int minInitMoney = 9800000;
    int maxInitMoney = 12000000;
    /// The ranking's places, all of them but the player's held by rivals.
    static constexpr int RANKING_PLACES = 99;
    static constexpr int RANKING_RIVALS = RANKING_PLACES - 1;
    /// At least as many as there are rivals, all different.
    std::vector<std::string> enemyNames;

    // The daily spin

    const Template* spinRagdollTemplate = nullptr;
    const Template* normalGateTemplate = nullptr;
    const Template* movementGateTemplate = nullptr;
    /// By multiplier - 1.
    std::vector<Color> gateColors;
    /// What the copies of a figure are not placed above.
    LayerMask spawnLayer;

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
