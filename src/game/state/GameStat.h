#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "framework/util/SeriarizableDictionary.h"
#include "game/components/ECSDefinition.h"
#include "game/data/ShopData.h"
#include "game/state/Enumerations.h"
#include "game/state/SharedRecords.h"
#include "game/state/UpgradeStatus.h"

namespace stickworks {

class AreaInfo;
class Camera;
class CameraMoveableArea;
class GameEnvironment;
class StageMap;
class StringTable;
class TransitionUI;
struct GeneratorType;
struct MergeAbleCharacterType;
struct PlanetData;
struct SettingInfo;
struct SkinData;
struct StageData;
struct WearingPointType;

/// The state of a run, read and written by all of its systems. The save manager fills the saved parts at the start and
/// copies each back as it changes; a loop restart replaces the whole record.
struct GameStat {
    using GetHumanListFunc = std::function<std::vector<HumanComponentGroup*>()>;
    using GetAllHumanLevelCountFunc = std::function<int()>;

    // Currencies and progress

    int money = 0;
    int lifeTimeMoney = -1;
    int currentScrew = 0;
    int loopDiamond = 0;
    int loopCount = 0;
    /// In seconds.
    int playTime = 0;
    TutorialState currentTutorial = TutorialState::AddHuman;

    // Upgrades

    /// What one cashed battery pays.
    int batterySold = 0;
    UpgradeStatus upgradeStatus_AddHuman;
    UpgradeStatus upgradeStatus_BatteryIncome;
    SeriarizableDictionary<const GeneratorType*, UpgradeStatus> machineUpgradeStatuses;

    // Humans. A level is an index into the configuration's list of them.

    int humanInField = 0;
    /// The level of a bought human.
    int currentMinHumanLevel = 0;
    /// Humans below this level may merge.
    int currentMaxHumanLevelMergeable = -1;
    int currentMaxHumanLevelOnField = 0;
    /// Granted, and waiting for the player to be back at the workshop.
    std::vector<const MergeAbleCharacterType*> bonusHumanSpawnQueue;
    SelectedHumanInfo selectedHumanInfo;
    SeriarizableDictionary<const WearingPointType*, const SkinData*> currentSkins;
    /// The humans on the merge area who could merge now.
    GetHumanListFunc GetMergeableFreeHuman;
    /// What all humans are worth in first-level humans.
    GetAllHumanLevelCountFunc GetAllHumanLevelCount;

    // Work speed

    /// Tapping speeds the humans up.
    bool boostable = true;
    bool isBoosting = false;
    float boostPeriod = 60;
    /// Seconds left of the boost.
    float boostTimeCount = 0;
    float workerSpeedLimit = 1;
    float workerAnimationSpeedPower = 1;

    // Input

    /// False keeps the player's hands off during the large animations.
    bool playable = true;
    GameState currentState = GameState::Main;
    /// The screen point at which the carried human is held.
    Vector3 holdPos;
    float maxCastDistance = 1000;
    /// The screen's height over the 1920 pixels that distances are given for.
    float screenRateFromSafeArea = 1;
    float hapticsCoolPeriod = 0.3f;

    // The world

    const StageData* stageData = nullptr;
    GameEnvironment* gameEnvironment = nullptr;
    AreaInfo* currentArea = nullptr;
    AreaInfo* arrowTargetAreaInfo_Left = nullptr;
    AreaInfo* arrowTargetAreaInfo_Right = nullptr;
    AreaInfo* arrowTargetAreaInfo_Down = nullptr;
    AreaInfo* arrowTargetAreaInfo_Up = nullptr;
    LayerMask stairLayer;
    TransitionUI* transitionUI = nullptr;
    Camera* currentCamera = nullptr;
    Camera* mainCamera = nullptr;
    /// Looks at the planet map.
    Camera* subCamera = nullptr;
    CameraMoveableArea* currentMoveableArea = nullptr;
    float currentUnlockedMaxCameraPos = 0;

    // The planet map

    StageMap* stageMap = nullptr;
    const PlanetData* currentPlanetData = nullptr;
    /// The planets ahead that the map scrolls to, and the further ones that it shows.
    int scrollEnablePlanetNumbers = 5;
    int extraPlanetNumbers = 2;

    // Ads

    OfflineEarningInfo offlineEarningInfo;
    AdBreakInfo adBreakInfo;
    /// Of the rewarded ad that was last shown.
    std::string rewardPlacement;
    /// The human whom the ad button offers, and the seconds until it offers another.
    const MergeAbleCharacterType* currentAdsHumanButtonTargetType = nullptr;
    float adsHumanButtonRenewCounter = 0;
    /// The seatings after which the boost button appears.
    int maxSetHumanNumbers = 0;

    // How a cashed battery is thrown and how soon it pays; the tutorial stages the first one.

    Vector3 batterySpreadFixedVector;
    float changeMoneyDelayPower = 1;

    // The shop's bundles, sorted by kind. Those of a price-off carry "off" in their product key.

    ProductList removeAds_ProductList;
    ProductList removeAds_ProductList_PriceOff;
    ProductList stickMan3_ProductList;
    ProductList stickMan3_ProductList_PriceOff;
    ProductList stickMan2_ProductList;
    ProductList stickMan4_ProductList;
    const Product* hyperBoost_Product = nullptr;
    const Product* hyperBoost_Product_PriceOff = nullptr;
    /// One list for each skin that is still locked.
    std::vector<ProductList> skin_ProductList;
    /// Grants the bundle of a product key. Set by the system that grants bundles.
    std::function<void(const std::string& productKey)> ApplyPurchase;

    // The rest

    /// The save record's own settings: a change here is a change of the record.
    SettingInfo* settingInfo = nullptr;
    /// The texts in the language of the moment.
    const StringTable* textTable = nullptr;
    std::string spinSceneName = "DailySpin";
    bool isGuerillaPurchaseUIOpen = false;
    bool reviewDisplaying = false;
    bool debug_isBoostRocket = false;

    /// Null, with a warning, for a kind that has no upgrade.
    UpgradeStatus* GetUpgradeStatus(const GeneratorType& generatorType);
    /// The screws that the UFO asks for in this loop.
    int GetCurrentRequireScrew() const;
    /// A log-in reward is waiting to be taken.
    bool IsGetableDailyReward() const;
    /// The names that the ranking's rivals are given.
    static const std::vector<std::string>& EnemyNames();
    bool IsHumanMergeable(const WorkerComponent& worker) const;
    bool IsHumanMergeable(const MergeAbleComponent& worker) const;
    /// The point lies within the current camera's picture.
    bool IsVisible(const Vector3& position) const;
    /// The level of the group's human.
    int CheckMaxHumanLevel(const MergeAbleComponentGroup& group) const;
    /// The nearest of the layers' colliders under a screen point, seen by the current camera.
    RaycastHit RaycastFromScreen(const Vector2& screenPoint, LayerMask layers) const;
};

}  // namespace stickworks
