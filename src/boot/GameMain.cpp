/*
 * Carries the game from a covered screen to a stepped run, and later swaps that run for a new one.
 * The waits are coroutines: StartUp holds until consent and the notification answer are in, builds
 * the long-lived systems once, then awaits RefleshGame, which the reset awaits again for each
 * later run. The callbacks share `run` and `loadedData` with these coroutines, and since a
 * coroutine can be suspended between any two steps of it, code that resumes after a wait has to
 * check `run` again before using it.
 */
#include "boot/GameMain.h"

#include "boot/GameMainUpdater.h"
#include "boot/GameSystems.h"
#include "boot/Run.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/runtime/FadeLayer.h"
#include "game/state/Singleton.h"
#include "game/world/GameEnvironment.h"
#include "game/world/StageMap.h"
#include "services/GDPRChecker.h"
#include "services/Services.h"
#include "ui/AllCanvases.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/spin/DailySpinViews.h"

namespace stickworks {
namespace {

/// The game starts whatever the answer.
Routine RequestNotificationPermission() {
    INotifications& notifications = Platform::Current().Notifications();
    // The answer does not come back from this call. The loop below polls for it once a step, and
    // any status other than Pending ends the wait, a refusal included.
    notifications.RequestPermission();
    while (notifications.Permission() == PermissionStatus::Pending) co_await NextStep{};
}

// The run keeps a pointer to the table of the language current at this moment, so a change of
// language has to call this again.
void LoadLocalizationTable(GameStat& gameStat) {
    gameStat.textTable = &Engine::Current().localization.Table(Resources().textTableName);
}

// The status is read before the first wait, so a review that is not busy passes straight through.
Routine WaitWhileBusy(const IReview* review) {
    while (review->Status() == ReviewStatus::Busy) co_await NextStep{};
}

}  // namespace

// Defined here because the header only declares Run and GameSystems, and a unique_ptr needs the
// whole type to delete it.
GameMain::GameMain() = default;
GameMain::~GameMain() = default;

void GameMain::OnCreate() {
    updater = &Object().Add<GameMainUpdater>();
    // Its frame method follows `masterSystem` without a check, and that is null until
    // FinishedLoading.
    updater->SetEnabled(false);
    // Recorded before any run exists to move the camera or the tray; RestoreView puts these values
    // back between runs.
    mainCameraInitPos = mainCamera->GetTransform().Position();
    mainCameraInitRotation = mainCamera->GetTransform().Rotation();
    mainCameraInitFarPlane = mainCamera->farPlane;
    mergeSpotColliderInitLocalPos = mergeSpotColliderDependsOnUI->GetTransform().LocalPosition();
    fadeLayer->ForceOverlay();
    SetupAdsSdk();
    InitGDPR();
}

void GameMain::SetupAdsSdk() {
    auto& analytics = AnalyticsSdkManager::Instance();
    analytics.Init();
    analytics.SubscribeAdImpressions();

    // The listeners are connected before Init, so that a banner event raised during it is counted
    // as well.
    auto& ads = AdMediationManager::Instance();
    connections.push_back(
        ads.onClickedBannerAd.Connect([&] { analytics.SendBannerEvent(AdAction::Clicked, "Banner_Click"); }));
    connections.push_back(ads.onLoadedBannerAd.Connect([&](bool loaded) {
        analytics.SendBannerEvent(loaded ? AdAction::Show : AdAction::FailedShow,
                                  loaded ? "Banner_Loaded" : "Banner_LoadFailed");
    }));
    ads.Init(Resources().adUtils.sdkKey, Resources().adUtils.androidUnits, /*automaticShowBanner=*/false);
}

void GameMain::InitGDPR() {
    // Set ahead of the call: if the checker answers at once, its false must be the last write, or
    // StartUp would wait forever.
    isPause = true;
    GDPRChecker::Init([this] { isPause = false; });
}

void GameMain::OnStart() {
    StartRoutine(StartUp());
}

Routine GameMain::StartUp() {
    while (isPause) co_await NextStep{};
    co_await RequestNotificationPermission();

    Singleton::Instance().Init();
    AttributionSdkManager::Instance().Init(Resources().attributionEventMasterData);
    ReminderNotificationManager::Instance().Setup(Resources().textTableName);
    // Ahead of every system, so that one which rewrites its texts finds the new table.
    connections.push_back(Engine::Current().localization.onLanguageChanged.Connect(this, &GameMain::OnLocalChanged));
    // Built once and kept across runs, while RefleshGame makes a new Run from it each time.
    systems = std::make_unique<GameSystems>(*this);
    co_await RefleshGame(false);
}

Routine GameMain::RefleshGame(bool isLoop) {
    // C++ leaves open which of the two arguments is evaluated first, so neither may rely on what
    // the other does.
    run = std::make_unique<Run>(SetupGameStat(), systems->ListForNewRun());
    SetupEvents();
    run->SetupExistEntities(*existEntitiesParent);
    run->Load(systems->workerSystem, isLoop);
    co_await fadeLayer->FadeIn(fadePeriod);
    FinishedLoading();
}

// Spawns a stage and a map for one run and gathers the pointers to them. The stage needs at least
// one area, since the first becomes the current one.
GameStat GameMain::SetupGameStat() const {
    GameStat gameStat;
    gameStat.currentCamera = gameStat.mainCamera = mainCamera;
    gameStat.subCamera = subCamera;
    gameStat.transitionUI = canvases->mainGameCanvas->transitionUI;
    gameStat.stageData = &Resources().stageData;
    gameStat.gameEnvironment = GameFunction::Spawn(gameStat.stageData->stageTemplate).Get<GameEnvironment>();
    gameStat.gameEnvironment->mergeSpotCollider = mergeSpotColliderDependsOnUI;
    gameStat.currentArea = gameStat.gameEnvironment->areaInfos.front();
    SceneObject& map = GameFunction::Spawn(Resources().stageMap);
    map.SetActive(false);
    map.transform.SetPose(gameStat.gameEnvironment->mapTransform->Position(),
                          gameStat.gameEnvironment->mapTransform->Rotation());
    gameStat.stageMap = map.Get<StageMap>();
    LoadLocalizationTable(gameStat);
    return gameStat;
}

// The events belong to the run, so each new run is wired afresh and nothing is kept in
// `connections`. The lambdas are there to start the routines; the plain methods are attached
// directly.
void GameMain::SetupEvents() {
    GameEvent& gameEvent = run->masterSystem.gameEvent;
    gameEvent.onReviewRequest.Add([this] { StartRoutine(RequestReviewAndroid()); });
    gameEvent.onGameConnectiveReset.Add([this] { StartRoutine(GameConnectiveResetIE()); });
    gameEvent.onGameConnectiveResetPrepare.Add(this, &GameMain::OnGameConnectiveResetPrepare);
    gameEvent.onOpenDailySpinUI.Add([this] { StartRoutine(LoadSpinGame()); });
    gameEvent.onOneMoreStartSpin.Add([this](int amount) { StartRoutine(ReloadSpinGame(amount)); });
    gameEvent.onCloseDailySpinUI.Add(this, &GameMain::OnCloseDailySpinUI);
}

void GameMain::FinishedLoading() {
    // After a reset the updater still holds the address of the destroyed run's system, so the new
    // one goes in before it is enabled.
    updater->masterSystem = &run->masterSystem;
    updater->SetEnabled(true);
    loadedData = true;
}

// The surplus of screws goes along to the next planet: with 130 in hand and 100 required 30 are
// kept, with 80 none, never a negative count.
void GameMain::OnGameConnectiveResetPrepare(GameLoopInfo gameLoopInfo) {
    // From this write on the next start is on the next planet, however the process ends.
    SaveData& save = Saved();
    // The UFO pays right after this write; should the process end first, the reset pays.
    save.loopScrew = std::max(0, run->gameStat.currentScrew - run->gameStat.GetCurrentRequireScrew());
    save.loopData.loopCount = SaturatingAdd(save.loopData.loopCount, 1);
    save.isLoopActive = true;
    save.loopHumanLevelCount = gameLoopInfo.sumOfHumanLevel;
    Singleton::Instance().Save();
    run->masterSystem.RemoveOtherSystem(GameSystems::EffectSystemsOf(run->Systems()));
}

Routine GameMain::GameConnectiveResetIE() {
    updater->SetEnabled(false);
    co_await fadeLayer->FadeOut(fadePeriod);
    // A pause during the fade-out is still recorded. From here on OnPauseChanged and OnQuit leave
    // the run alone.
    loadedData = false;
    run->masterSystem.gameEvent.onButtonForceInteractive(UISystem::ALLCONTROLLABLEBUTTON_NAMES, ForceMode::nonFored);
    run->DestroyObjects();
    systems->EndRun();
    RestoreView();

    // The run's objects go first, with the frame: their listeners point at its systems.
    co_await NextStep{};
    // Assigning over the old run would build the new one first, while both share the single
    // systems.
    run.reset();
    co_await RefleshGame(true);
}

void GameMain::RestoreView() {
    mainCamera->GetTransform().SetPose(mainCameraInitPos, mainCameraInitRotation);
    mainCamera->farPlane = mainCameraInitFarPlane;
    Transform& tray = mergeSpotColliderDependsOnUI->GetTransform();
    // The parent comes first, because the stored position is relative to the camera.
    tray.SetParent(&mainCamera->GetTransform());
    tray.SetLocalPosition(mergeSpotColliderInitLocalPos);
}

void GameMain::OnCloseDailySpinUI() {
    canvases->dailySpinUI->Object().SetActive(false);
    StartRoutine(UnloadSpinGame());
}

Routine GameMain::LoadSpinGame() {
    Engine& engine = Engine::Current();
    const std::string& name = run->gameStat.spinSceneName;
    // The engine builds a scene whole, within the call.
    if (!engine.FindScene(name)) engine.LoadScene(*Asset<Template>(name));
    co_return;
}

Routine GameMain::UnloadSpinGame() {
    // A copy, because the run that owns the string may be gone before the wait ends.
    const std::string name = run->gameStat.spinSceneName;
    Engine::Current().UnloadScene(name);
    while (Engine::Current().FindScene(name)) co_await NextStep{};
    if (run) run->masterSystem.gameEvent.onPlayableChange(true);
}

// Waits until the old scene can no longer be found, then loads the same template under the same
// name, so that the spin begins anew.
Routine GameMain::ReloadSpinGame(int /*amount*/) {
    const std::string name = run->gameStat.spinSceneName;
    Engine::Current().UnloadScene(name);
    while (Engine::Current().FindScene(name)) co_await NextStep{};
    Engine::Current().LoadScene(*Asset<Template>(name));
}

void GameMain::OnFocusChanged(bool focus) {
    Log::Info("[GameMain] Focus: {}", focus);
    if (!focus) ReminderNotificationManager::Instance().SetNotification_Return();
}

void GameMain::OnPauseChanged(bool pause) {
    if (!loadedData) return;
    AnalyticsSdkManager::Instance().PauceRewardTimer(run->gameStat.rewardPlacement, pause);
    CheckIsOffline(pause);
}

// The stamp is renewed both on leaving and on return, but only the return uses the seconds. With a
// minimum of 60, coming back after 90 stores 90 and allows the display; after 40 it stores 40 and
// does not.
void GameMain::CheckIsOffline(bool pause) {
    OfflineEarningInfo& offline = run->gameStat.offlineEarningInfo;
    const double secondsAway = Singleton::Instance().RenewOfflineStamp();
    if (!pause) offline.offlineTotalTime = secondsAway;
    offline.displayable = !pause && secondsAway >= offline.minSeconds;
}

void GameMain::OnQuit() {
    if (loadedData) Singleton::Instance().RenewOfflineStamp();
}

void GameMain::OnLocalChanged() {
    // The language can change before the first run is set up.
    if (run) LoadLocalizationTable(run->gameStat);
    // They are written in the old language.
    ReminderNotificationManager::Instance().AllClear();
}

Routine GameMain::RequestReviewAndroid() {
    IReview& review = Platform::Current().Review();
    run->gameStat.reviewDisplaying = true;
    review.RequestFlow();
    co_await WaitWhileBusy(&review);
    if (review.Status() == ReviewStatus::Prepared) {
        review.LaunchFlow();
        co_await WaitWhileBusy(&review);
    }
    // The player may take longer over the review than the run lasts.
    if (run) run->gameStat.reviewDisplaying = false;
}

}  // namespace stickworks
