/*
 * Makes the sub-managers of the HUD anew for each run, hands them the canvases and the game
 * objects they share, and ties game events to effects that concern the whole screen. A run passes
 * through SetupGameStat, SetupEvents and SetupAfterLoadSaveData; click listeners are attached in
 * the last of these, once the save is loaded. From then on OnUpdate eases the upper HUD towards
 * targetAlpha, which the event handlers set, and steps the managers. DropSubManagers undoes the
 * button wiring before the managers go. Parts of the HUD that are earned are recorded in the save
 * first and animated in afterwards.
 */
#include "ui/UISystem.h"

#include "engine/core/Log.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "framework/runtime/Listeners.h"
#include "game/components/HumanComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/AreaInfo.h"
#include "ui/AllCanvases.h"
#include "ui/ButtonEventListener.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/actions/BatteryIncomeUpButtonManager.h"
#include "ui/actions/BoostButtonManager.h"
#include "ui/actions/HumanAddButtonsManager.h"
#include "ui/actions/MergeButtonManager.h"
#include "ui/ads/AdBreakUIManager.h"
#include "ui/ads/OfflineEarningUIManager.h"
#include "ui/areas/AreaMoveUIManager.h"
#include "ui/counters/GetDiamondEffectManager.h"
#include "ui/counters/LoopStoneUIManager.h"
#include "ui/counters/MoneyGetEffectManager.h"
#include "ui/counters/MoneyPerSecCountManager.h"
#include "ui/counters/MoneyUIManager.h"
#include "ui/counters/ScrewUIManager.h"
#include "ui/dailyreward/DailyRewardUIManager.h"
#include "ui/debug/DebugButtonsManager.h"
#include "ui/frame/AButton.h"
#include "ui/frame/IUseWindow.h"
#include "ui/frame/Motion.h"
#include "ui/loop/MapUIManager.h"
#include "ui/loop/NextPlanetUIManager.h"
#include "ui/missions/MissionUIManager.h"
#include "ui/ranking/RankingUIManager.h"
#include "ui/settings/SettingUIManager.h"
#include "ui/shop/ExchangeDiamondUIManager.h"
#include "ui/shop/GuerrillaPurchaseUIManager.h"
#include "ui/shop/HumanLevelUpgradeUIManager.h"
#include "ui/shop/PurchaseUIManager.h"
#include "ui/shop/ShopUIManager.h"
#include "ui/skins/SkinShopUIManager.h"
#include "ui/spin/DailySpinUIManager.h"
#include "ui/upgrades/HumanInfoUIManager.h"
#include "ui/upgrades/UpgradeButtonManager.h"

namespace stickworks {
namespace {

// Multiplied by the frame time to give the share of the remaining gap that is closed in a frame:
// at 0.016 seconds it is 0.32.
constexpr float ALPHACHANGESPEEDPOWER = 20;
/// Seconds from earning a part of the HUD to its entrance.
constexpr float REVEAL_DELAY = 1;

// Handler for the animation events of the HUD: the object that sent the event must carry an
// Animator, which stays off until it is enabled again.
void AnimatorDisactivate(SceneObject& object) {
    object.Get<Animator>()->SetEnabled(false);
}

}  // namespace

// The canvases and the listener are held by reference, so they must outlive the hub, and
// mainGameCanvas must be set before it is built, as it is dereferenced here.
UISystem::UISystem(AllCanvases& canvases, ButtonEventListener& buttonEventListener)
    : allCanvases(canvases), mainGameCanvas(*canvases.mainGameCanvas), buttonEventListener(buttonEventListener) {
    for (const AButton* button : mainGameCanvas.controllableButtons) {
        ALLCONTROLLABLEBUTTON_NAMES.push_back(button->Object().name);
    }
}

// The name list is static and outlives the hub; left filled, it would hold the same names twice
// once another hub is built.
UISystem::~UISystem() {
    ALLCONTROLLABLEBUTTON_NAMES.clear();
}

// They hear the bus in this order, and are stepped in the opposite one.
void UISystem::SetupSubManagers() {
    // Action buttons
    AddSubManager<HumanAddButtonsManager>();
    AddSubManager<BatteryIncomeUpButtonManager>();
    AddSubManager<BoostButtonManager>();
    AddSubManager<MergeButtonManager>();

    // Areas and upgrades
    AddSubManager<AreaMoveUIManager>();
    AddSubManager<UpgradeButtonManager>();
    AddSubManager<HumanInfoUIManager>();

    // Windows
    AddSubManager<SettingUIManager>();
    AddSubManager<NextPlanetUIManager>();
    AddSubManager<OfflineEarningUIManager>();
    AddSubManager<AdBreakUIManager>();
    AddSubManager<DailySpinUIManager>();

    // Counters
    AddSubManager<MoneyUIManager>();
    AddSubManager<MoneyPerSecCountManager>();
    AddSubManager<ScrewUIManager>();
    AddSubManager<LoopStoneUIManager>();
    AddSubManager<MoneyGetEffectManager>();

    // Rewards
    AddSubManager<MapUIManager>();
    AddSubManager<GetDiamondEffectManager>();
    AddSubManager<SkinShopUIManager>();

    // The shop and its offers
    AddSubManager<ShopUIManager>();
    AddSubManager<PurchaseUIManager>();
    AddSubManager<HumanLevelUpgradeUIManager>();
    AddSubManager<ExchangeDiamondUIManager>();
    AddSubManager<GuerrillaPurchaseUIManager>();

    // Days and the ranking
    AddSubManager<MissionUIManager>();
    AddSubManager<DailyRewardUIManager>();
    AddSubManager<RankingUIManager>();

    // A canvas without debug buttons gets no manager for them.
    if (mainGameCanvas.debugButtons) AddSubManager<DebugButtonsManager>();
}

void UISystem::SetupGameStat() {
    // The managers of the last run go first, or a second run would have two of each. This also
    // clears the listener's gameEvent, which SetupEvents sets again.
    DropSubManagers();
    SetupSubManagers();
    // The shared pointers are filled in before the base class goes on with the setup, because the
    // managers reach their views and the game through them.
    for (AUISystemSubManager* manager : SubManagersOf<AUISystemSubManager>()) {
        manager->allCanvases = &allCanvases;
        manager->mainGameCanvasItems = &mainGameCanvas;
        manager->gameFunction = gameFunction;
        manager->entityManager = entityManager;
    }
    AGameSystemAndManagers::SetupGameStat();
}

void UISystem::SetupEvents() {
    AGameSystemAndManagers::SetupEvents();
    // ResetButtonListeners left this null, and the run has its own event object.
    buttonEventListener.gameEvent = gameEvent;
    for (AnimationEventListener* listener :
         {mainGameCanvas.mainButtonsListener, mainGameCanvas.screwUIListener, mainGameCanvas.loopDiamondUIListener,
          mainGameCanvas.otherButtonsListener}) {
        // The listeners belong to the canvas and are met again by each run, so the handler is
        // assigned, not added.
        listener->onAnimationEventActivate_Object.Assign(&AnimatorDisactivate);
    }

    gameEvent->onUIButtonPushed.Add(this, &UISystem::PlayPushingVibrate);
    gameEvent->onAreaUnlock.Add(this, &UISystem::UnlockScrewAndMachineUpgrade);
    gameEvent->onButtonForceInteractive.Add(this, &UISystem::ButtonForceInteractive);
    gameEvent->onPlayableChange.Add(this, &UISystem::CloseWindows);
    gameEvent->onCanvasWhiteFlush.Assign(this, &UISystem::CanvasFlush);
    gameEvent->onWorkerHold.Add(this, &UISystem::ActivateUpperUIsAlpha);
    gameEvent->onWorkerHoldEnd.Add(this, &UISystem::DisActivateUpperUIsAlpha);
    gameEvent->onFireRocket.Add(this, &UISystem::OnFireRocket);
}

void UISystem::SetupAfterLoadSaveData() {
    AGameSystemAndManagers::SetupAfterLoadSaveData();
    // Until this point the list is empty: AllButtonSetInteractive does nothing, and
    // GetButtonObject finds only the HUD's controllable buttons.
    subManagersUseButtons = SubManagersOf<ISubManagerUseButton>();
    for (ISubManagerUseButton* manager : subManagersUseButtons) manager->SetupButtonListeners();
    for (const ISubManagerUseButton* manager : subManagersUseButtons) {
        for (Button* button : manager->GetUsedAllButtons()) {
            // The hub keeps these connections itself, so that ResetButtonListeners can take
            // Push_Button off the buttons again.
            connections.push_back(button->onClick.Connect(&buttonEventListener, &ButtonEventListener::Push_Button));
        }
    }
    AllButtonSetInteractive();
}

void UISystem::OnUpdate(float deltaTime) {
    float& alpha = mainGameCanvas.upperUIsGroup->alpha;
    // Moves by a share of the gap, fast at first and then slower: with a target of 0.5 and a frame
    // of 0.016 seconds, an alpha of 1 becomes 0.84.
    alpha = Lerp(alpha, targetAlpha, deltaTime * ALPHACHANGESPEEDPOWER);
    SubSystemUpdate(deltaTime);
}

void UISystem::DropSubManagers() {
    // Must come before the base class drops the managers, since subManagersUseButtons holds plain
    // pointers to them.
    ResetButtonListeners();
    AGameSystemAndManagers::DropSubManagers();
}

void UISystem::ResetButtonListeners() {
    buttonEventListener.gameEvent = nullptr;
    connections.clear();
    subManagersUseButtons.clear();
}

// Sets the mode on each named button, then has the managers work out their buttons again so that
// it shows. An unknown name is logged and skipped, and an object without ForcedInteractive is
// passed over silently.
void UISystem::ButtonForceInteractive(const std::vector<std::string>& targetButtonNames, ForceMode forceMode) {
    for (const std::string& name : targetButtonNames) {
        const SceneObject* object = GetButtonObject(name);
        if (auto* forced = object ? object->Get<ForcedInteractive>() : nullptr) forced->forceMode = forceMode;
    }
    AllButtonSetInteractive();
}

SceneObject* UISystem::GetButtonObject(const std::string& buttonName) const {
    // The HUD's own buttons are known even while no manager has taken them on.
    for (const AButton* button : mainGameCanvas.controllableButtons) {
        if (button->Object().name == buttonName) return &button->Object();
    }
    for (const ISubManagerUseButton* manager : subManagersUseButtons) {
        if (SceneObject* object = manager->GetButtonObject(buttonName)) return object;
    }
    Log::Error("Undefined ButtonName!");
    return nullptr;
}

void UISystem::AllButtonSetInteractive() {
    for (ISubManagerUseButton* manager : subManagersUseButtons) manager->RenewAllButtonsInteractive();
}

// Held buttons raise onUIButtonPushed with each repeat as well, so holding one vibrates again and
// again.
void UISystem::PlayPushingVibrate() {
    gameEvent->onVribrate(HapticsType::Light);
}

void UISystem::CloseWindows(bool isActive) {
    // Only the end of play closes windows; its return leaves them as they are.
    if (isActive) return;
    for (IUseWindow* manager : SubManagersOf<IUseWindow>()) manager->WindowForceActivate(false);
}

// Sets the target only, and OnUpdate does the fading. Holding a worker that is not settled leaves
// the HUD as it was.
void UISystem::ActivateUpperUIsAlpha(WorkerComponent& selectedWorker) {
    if (selectedWorker.IsSettled()) targetAlpha = mainGameCanvas.upperUIsAlpha;
}

void UISystem::DisActivateUpperUIsAlpha() {
    targetAlpha = 1;
}

void UISystem::CanvasFlush(bool isActive, float time) {
    StartTween(FadeWhiteFlash(isActive, time));
}

// A coroutine: its parameters and the flash reference live in its frame while it waits, which is
// why the lambda may capture them by reference.
Routine UISystem::FadeWhiteFlash(bool isActive, float time) {
    Image& flash = *mainGameCanvas.whiteFlushEffect;
    // The image is enabled before it fades in and disabled only after it has faded out, so neither
    // fade is cut off.
    if (isActive) flash.SetEnabled(true);
    co_await TweenSystem::Tween(time, [&](float progress) {
        // Fading out runs the curve backwards: an easeOut value of 0.25 gives an alpha of 0.75.
        // The clamp holds curves that overshoot within 0 to 1.
        flash.color.a =
            Clamp01(isActive ? Resources().easeIn.Evaluate(progress) : 1 - Resources().easeOut.Evaluate(progress));
    });
    if (!isActive) flash.SetEnabled(false);
}

void UISystem::UnlockScrewAndMachineUpgrade(AreaInfo& unlockedAreaInfo) {
    // A reference into the save, so setting it below changes the saved data itself.
    bool& unlocked = Saved().currencyUnlockInfo.isUnlock_Screw;
    if (unlocked || unlockedAreaInfo.areaName != Resources().machineUpgradeUnlockAreaName) return;
    unlocked = true;
    // Saved before the delayed entrance: if the game is closed within that second, the unlock is
    // kept.
    Singleton::Instance().Save();
    StartTween(TweenSystem::Delay(REVEAL_DELAY, [this] { RevealScrewAndMachineUpgrade(); }));
}

void UISystem::RevealScrewAndMachineUpgrade() {
    PlayOnce(*mainGameCanvas.mainButtonsAnimator, "UpgradeButtonAppear");
    PlayOnce(*mainGameCanvas.screwUIAnimator, "Appear");
}

void UISystem::OnFireRocket() {
    // Only the first rocket passes; later ones find the flag set and neither save nor animate
    // again.
    if (Saved().isMissionActivate) return;
    Saved().isMissionActivate = true;
    Saved().loopData.hasShopUIOpened = true;
    Singleton::Instance().Save();
    StartTween(TweenSystem::Delay(REVEAL_DELAY, [this] { RevealShopAndMissions(); }));
}

void UISystem::RevealShopAndMissions() {
    PlayOnce(*mainGameCanvas.otherButtonsAnimator, "ShopAndMissionButtonActivate");
    // The managers judge their buttons again now that the saved flags are set and the entrance has
    // begun.
    AllButtonSetInteractive();
}

}  // namespace stickworks
