#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Script.h"

namespace stickworks {

class AudioSource;
class BackGroundObjects;
class ButtonEventListener;
class Camera;
class Collider;
class FadeLayer;
class GameMainUpdater;
class Run;
struct AllCanvases;
struct GameLoopInfo;
struct GameStat;
struct GameSystems;

/// The script of the main scene. Behind the fade overlay it starts the services, waits for the player's consent, loads
/// the saves and sets up a run; from then on it answers what happens to the application, and replaces the run
/// when the UFO leaves for the next planet.
class GameMain : public Script {
public:
    GameMain();
    ~GameMain() override;

    FadeLayer* fadeLayer = nullptr;
    float fadePeriod = 0.3f;
    Camera* mainCamera = nullptr;
    Camera* subCamera = nullptr;
    /// The tray, under the main camera.
    Collider* mergeSpotColliderDependsOnUI = nullptr;
    BackGroundObjects* backGroundObjects = nullptr;
    /// Its children are the entities that belong to the scene and not to the stage.
    SceneObject* existEntitiesParent = nullptr;
    AudioSource* soundFX = nullptr;
    AllCanvases* canvases = nullptr;
    ButtonEventListener* buttonEventListener = nullptr;

    /// Null until the first has been set up.
    Run* CurrentRun() const { return run.get(); }
    /// The run has faded in and is being stepped.
    bool IsLoaded() const { return loadedData; }

    void OnFocusChanged(bool focus) override;
    void OnPauseChanged(bool pause) override;
    void OnQuit() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetupAdsSdk();
    void InitGDPR();
    Routine StartUp();

    Routine RefleshGame(bool isLoop);
    GameStat SetupGameStat() const;
    void SetupEvents();
    void FinishedLoading();

    void OnGameConnectiveResetPrepare(GameLoopInfo gameLoopInfo);
    Routine GameConnectiveResetIE();
    void RestoreView();

    void OnCloseDailySpinUI();
    Routine LoadSpinGame();
    Routine UnloadSpinGame();
    Routine ReloadSpinGame(int amount);

    void CheckIsOffline(bool pause);
    void OnLocalChanged();
    Routine RequestReviewAndroid();

    GameMainUpdater* updater = nullptr;
    std::unique_ptr<Run> run;
    // After the run, which the single systems point at to the last.
    std::unique_ptr<GameSystems> systems;
    /// To the services and the localization, which outlive the scene.
    std::vector<Connection> connections;
    /// How every run finds the camera and the tray.
    Vector3 mainCameraInitPos;
    Quaternion mainCameraInitRotation;
    float mainCameraInitFarPlane = 0;
    Vector3 mergeSpotColliderInitLocalPos;
    /// The consent flow has not completed.
    bool isPause = false;
    bool loadedData = false;
};

}  // namespace stickworks
