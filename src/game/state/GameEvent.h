#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/components/ECSDefinition.h"
#include "game/state/Enumerations.h"
#include "game/state/SharedRecords.h"

namespace stickworks {

class AGameSystem;
class AreaInfo;
class IDailyRewardContent;
class ILargeMachineSaveDataController;
class Planet;
class UnlockRequireObject;
struct ChargeLine;
struct DailyRewardData;
struct GeneratorType;
struct ILargeMachineSaveData;
struct MergeAbleCharacterType;
struct RaycastHit;
struct SkinData;
struct UpgradeStatus;
struct WearingPointType;

/// How the stations reach their records in the save. The save manager fills both.
struct SaveDataControllEvent {
    using LoadAction = std::function<ILargeMachineSaveData&(ILargeMachineSaveDataController&, LargeMachineComponent&)>;
    using SaveAction = std::function<void(ILargeMachineSaveDataController&, LargeMachineComponent&)>;

    /// The machine's record, made and stored first if there is none.
    LoadAction onDataLoad;
    /// Lets the system write the machine into its record, then saves.
    SaveAction onDataSave;
};

/// The two flags of `onSpawnHuman`, named so that a call says what it asks for.
struct HumanSpawn {
    /// isInitial: he starts at a tenth of his stamina, as a human who joins the workshop does.
    static constexpr bool INITIAL = true;
    /// isInitial false: he keeps the full stamina that the spawn gives.
    static constexpr bool RESTED = false;
    /// fallOnMergeArea: he drops onto the merge area and lands there.
    static constexpr bool FALLS = true;
    /// fallOnMergeArea false: he stands at the world origin, for the caller to place.
    static constexpr bool PLACED = false;
};

/// The bus of a run, through which its systems talk without knowing each other. Buttons raise intents, systems raise
/// what has changed, and a few fields are requests that one system answers. Handlers run in the order of the system
/// list. The run's MasterSystem owns it, so whatever ends with the run simply adds its handlers.
struct GameEvent {
    using ConsumeMoneyAction = std::function<bool(int consumeAmount)>;
    using ConsumeScrewAction = ConsumeMoneyAction;
    using ConsumeLoopDiamondAction = ConsumeMoneyAction;
    using SpawnHumanDelegate = std::function<WorkerComponent&(const Template*, bool isInitial, bool fallOnMergeArea)>;
    using RagdollHumanGetAction = std::function<RagdollHumanComponent&(HumanCultureFluidComponent& fluid)>;
    using RagdollHumanSpawnAction = std::function<RagdollHumanComponent&(const MergeAbleCharacterType&)>;

    // The run

    Event<Entity&> onSpawnedEntity;
    Event<Entity&> onRemovedEntity;
    /// Hands a routine to the tween runner, with the system that it belongs to, if any.
    Event<AGameSystem*, Routine&&> onTweenActivate;
    Event<bool> onPlayableChange;
    /// True when the planet map opens, false when it closes.
    Event<bool> onChangeGameState;
    Event<HapticsType> onVribrate;
    Event<> onReviewRequest;
    Event<GameLoopInfo> onGameConnectiveResetPrepare;
    Event<GameLoopInfo> onGameConnectiveReset;
    SaveDataControllEvent saveDataControllEvent;

    // Touches, as screen points

    Event<bool> onEnableTounch;
    Event<Vector3> onOneTouchBegin;
    Event<Vector3> onOneTouchMove;
    Event<Vector3> onOneTouchStayed;
    Event<Vector3> onOneTouchEnded;
    Event<Vector3> onOneTouchCanceled;
    Event<Vector3> onDoubleTouch;
    Event<Vector3> onLongTouchBegin;
    Event<float> onPinched;
    Event<Vector3, Vector3, Vector3, Vector3> onFourTouchBegin;
    Event<Vector3, Vector3, Vector3, Vector3> onFourTouchEnded;
    Event<SwipeDirection> onSwiped;
    Event<float> onSwipedVertical;

    // Humans

    SpawnHumanDelegate onSpawnHuman;
    Event<const Template*, Vector3> onSpawnHumanAtPoint;
    /// A falling human has landed.
    Event<WorkerComponent&> onHumanSpawned;
    /// A human has been bought or granted.
    Event<> onAddHuman;
    Event<WorkerComponent&> onWorkerHold;
    /// At the end of every touch, with the drop target under it.
    Event<const RaycastHit&> onWorkerHoldEnd;
    /// The generator is null when he was put on the merge area.
    Event<WorkerComponent&, PowerGeneratorComponent*> onHumanPutGenerator;
    /// The workers of a station's area start to cheer toward a point, or go back to work.
    Event<LargeMachineComponent&, Vector3, bool> onAllWorkerInCurrentAreaAction;

    // Merging: the human who moves, then the one he merges onto

    Event<MergeAbleComponent&, MergeAbleComponent&> onAnimatedMerge;
    Event<MergeAbleComponent&, MergeAbleComponent&> onAutoMerge;
    Event<MergeAbleComponent&, MergeAbleComponent&> onStartMerge;
    /// With the new human first.
    Event<Entity&, MergeAbleComponent&, MergeAbleComponent&> onMerged;
    /// A merge has made a better human than the field has had.
    Event<> onHumanLevelup;
    Event<HumanLevelUpgradeType> onHumanLevelUpgraded;

    // Energy and batteries

    Event<PowerGeneratorComponent&> onCreateEnergy;
    Event<PowerGeneratorComponent&> onEnergyTransported;
    Event<> onRotateFurnace;
    Event<ChargerComponent&, float> onBatteryInChargerForcedChangeFill;
    /// A battery has been cashed there; the zero vector when that was off the screen.
    Event<Vector3> onChargedEffectFinished;
    /// A full battery for the belt: its spot, the spot's index, and whether it is on the screen.
    Event<ChargerComponent&, ChargeLine&, int, bool> onCompleteCharge;
    /// The station, then the battery.
    Event<Entity&, Entity&> onBroughtBattery;

    // Stations

    Event<FillMeterComponent&, int> onFillMeterSetup;
    Event<FillMeterComponent&, float> onMeterCharge;
    Event<FillMeterComponent&> onMeterElementFilled;
    Event<FillMeterComponent&> onMeterFilledMaximize;
    Event<LargeMachineComponent&, int> onLargeMachineUpgraded;
    Event<RocketStationComponent&> onRocketEnergyCharged;
    Event<RocketStationComponent&, RocketComponent&> onFireRocket;
    Event<RocketComponent&> onFireRocketEnded;
    Event<RocketStationComponent&> onFiredRocketDespawned;
    Event<LargeMachineComponent&, int> onAppearNextRocket;
    /// The station, then the ship.
    Event<Entity&, Entity&> onShipStopped;
    Event<Entity&, Entity&> onShipStarted;
    Event<ShipComponent&> onShipBroughtScrew;
    RagdollHumanGetAction onGetRagdollHuman;
    RagdollHumanSpawnAction onSpawnRagdollHuman;
    Event<> onRollGacha;
    Event<> onUFOButtonPushed;
    Event<> onUFOActivate;

    // Currencies. A payment answers whether it was made; a change carries its amount.

    /// With the place where it was earned, or the zero vector.
    Event<int, Vector3> onGetMoney;
    ConsumeMoneyAction onConsumeMoney;
    Event<int> onChangeCurrentMoney;
    Event<int> onGetScrew;
    ConsumeScrewAction onConsumeScrew;
    Event<int> onChangeCurrentScrew;
    /// With whether the change is announced.
    Event<int, bool> onGetLoopDiamond;
    ConsumeLoopDiamondAction onConsumeLoopDiamond;
    Event<int> onChangeCurrentLoopDiamond;

    // Upgrades and boosts

    Event<> onBatteryIncomeUpgrade;
    Event<UpgradeStatus&, const GeneratorType&> onMachineUpgrade;
    Event<> onBoostStart;
    Event<> onBoostEnd;

    // Locks, areas and the camera

    Event<ObjectLockComponent&> onGeneratorUnlock;
    Event<> onUnlockAnimationCompleted;
    Event<> onUnlockInTutorial;
    Event<UnlockRequireObject&> onTutorialCameraLevelup;
    Event<AreaInfo&> onAreaUnlock;
    /// With whether the lock panel's opening is played.
    Event<AreaInfo&, MoveDirection, bool> onAreaChangeStart;
    Event<AreaInfo&> onAreaChangeEnd;
    Event<AreaInfo&> onMovedUnderground;
    /// Seconds, then power.
    Event<float, float, ShakeType> onCameraShake;
    /// With the index of the planet.
    Event<int> onGroundMaterialChange;

    // Ads and offline earnings

    /// The reward is run only if the ad is watched to its end.
    Event<const std::function<void()>&, RewardAdsType> onPlayRewardAd;
    Event<> onPlayRewardAdComplete;
    /// Allows or holds back interstitials.
    Event<bool> onChangeInstActive;
    Event<bool> onActivateAdBreakUI;
    Event<> onOpenOfflineEarningUI;
    Event<OfflineEarningInfo::RewardType> onGetOfflineEarning;

    // Bundles by product key, and offers by tag

    Event<const std::string&, bool> onBoughtPurchase;
    Event<const std::string&> onPurchaseProcessEnd;
    /// With the rate and the length in seconds.
    Event<const std::string&, float, int> onStartPriceOff;
    Event<const std::string&> onForceFinishPriceOff;
    Event<const std::string&> onPriceOffEnd;
    Event<> onInitializedProducts;
    Event<> onShopUIOpened;

    // Skins. A null skin is none.

    Event<const WearingPointType&, const SkinData*> onSkinButtonPushed;
    Event<const WearingPointType&, const SkinData*> onChangeSkin;
    Event<const SkinData&> onSkinUnlock;
    Event<const SkinData&> onSkinUnlocked;

    // Buttons

    /// Any button: the click and the vibration.
    Event<> onUIButtonPushed;
    Event<> onHumanAddButtonPushed;
    Event<> onHumanAdsAddButtonPushed;
    Event<> onBatteryIncomeButtonPushed;
    Event<> onAutoMergeButtonPushed;
    Event<UpgradeStatus&> onMachineUpgradeButtonPushed;
    Event<HumanLevelUpgradeType> onHumanLevelUpgradeButtonPushed;
    Event<MoveDirection> onAreaMoveButtonPushed;
    Event<AreaInfo&> onAreaUnlockButtonPushed;
    Event<Planet&> onClickRewardButton;
    Event<Planet&> onClickRewardSkinButton;
    Event<IDailyRewardContent&, const DailyRewardData&> onClickNormalDailyReward;
    Event<IDailyRewardContent&, const std::vector<DailyRewardData>&> onClickLargeDailyReward;

    // Views

    /// With the names of the buttons' objects.
    Event<const std::vector<std::string>&, ForceMode> onButtonForceInteractive;
    Event<bool> onSetGraphicBoostButton;
    /// Holds the money counter still, or lets it follow again.
    Event<bool> onMoneyUIChangeFix;
    /// Fades the white flash in or out, over so many seconds.
    Event<bool, float> onCanvasWhiteFlush;
    Event<> onUpdateRanking;
    Event<const std::string&> onChangeUserName;
    Event<> onOpenDailySpinUI;
    Event<int> onOneMoreStartSpin;
    Event<> onCloseDailySpinUI;
};

}  // namespace stickworks
