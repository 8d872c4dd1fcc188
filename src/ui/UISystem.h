#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/state/Enumerations.h"
#include "game/state/ShortAmount.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

class AreaInfo;
class ButtonEventListener;
class ISubManagerUseButton;
class SceneObject;
struct AllCanvases;
struct MainGameCanvasItems;
struct WorkerComponent;

/// The hub of the HUD and of every window. It lives as long as the screens do, and makes their managers anew for each
/// run. What concerns the screen as a whole it does itself: forcing buttons, closing windows, fading the upper HUD,
/// the white flash, and bringing in the parts of the HUD that are earned.
class UISystem : public AGameSystemAndManagers, public IUpdateSystem {
public:
    static constexpr const char* DOLLAR_STRING = "$ ";
    /// For onButtonForceInteractive. Filled for as long as the hub lives.
    static inline std::vector<std::string> ALLCONTROLLABLEBUTTON_NAMES;

    UISystem(AllCanvases& canvases, ButtonEventListener& buttonEventListener);
    ~UISystem() override;

    static std::string TranslateShortAmount(int number) { return ShortAmount(number); }
    static std::string TranslateShortAmount(float number) { return ShortAmount(number); }
    static bool IsViewedMoneyGreaterThanViewedRequire(int currentMoney, int requireAmount) {
        return CanAfford(currentMoney, requireAmount);
    }

    void SetupGameStat() override;
    void SetupEvents() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;
    /// Leaves no handler of the run on any button.
    void DropSubManagers() override;

private:
    void SetupSubManagers();
    /// Takes the hub's own listeners off the buttons; each manager's go with it.
    void ResetButtonListeners();

    /// The mode stays until the button is forced again, also into the next run.
    void ButtonForceInteractive(const std::vector<std::string>& targetButtonNames, ForceMode forceMode);
    /// Null, with an error, for an unknown name.
    SceneObject* GetButtonObject(const std::string& buttonName) const;
    void AllButtonSetInteractive();
    void PlayPushingVibrate();
    void CloseWindows(bool isActive);

    void ActivateUpperUIsAlpha(WorkerComponent& selectedWorker);
    void DisActivateUpperUIsAlpha();
    void CanvasFlush(bool isActive, float time);
    Routine FadeWhiteFlash(bool isActive, float time);

    void UnlockScrewAndMachineUpgrade(AreaInfo& unlockedAreaInfo);
    void RevealScrewAndMachineUpgrade();
    void OnFireRocket();
    void RevealShopAndMissions();

    AllCanvases& allCanvases;
    MainGameCanvasItems& mainGameCanvas;
    ButtonEventListener& buttonEventListener;
    /// Empty until the run's save has been loaded.
    std::vector<ISubManagerUseButton*> subManagersUseButtons;
    std::vector<Connection> connections;
    float targetAlpha = 1;
};

}  // namespace stickworks
