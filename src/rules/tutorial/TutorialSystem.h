#pragma once

#include <span>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/state/Enumerations.h"
#include "game/systems/AGameSystem.h"

namespace stickworks {

class AButton;
class TutorialUI;
struct MainGameCanvasItems;
struct PowerGeneratorComponent;
struct WorkerComponent;

/// Leads a new player through the first minute: buy a human, seat him, buy two more, merge them, open a machine. The
/// step is saved as it begins, and a start resumes it. Later on it hints, a few times, that taps revive tired humans.
/// It outlives the runs.
class TutorialSystem : public AGameSystem, public IUpdateSystem, public IGameSystem_SetupAfterLoadSave {
public:
    /// The HUD's buttons that the steps force, by the names of their objects.
    static constexpr std::string_view BUTTONNAME_HUMANADD = "humanAddButton";
    static constexpr std::string_view BUTTONNAME_HUMANADSADD = "humanAdsAddButton";
    static constexpr std::string_view BUTTONNAME_BATTERYINCOME = "batteryIncomeButton";
    static constexpr std::string_view BUTTONNAME_UPGRADEWINDOWPOPUP = "machineUpgradeWindowButton";
    static constexpr std::string_view BUTTONNAME_LEFTAREAMOVE = "areaMoveButton_Left";
    static constexpr std::string_view BUTTONNAME_RIGHTAREAMOVE = "areaMoveButton_Right";
    static constexpr std::string_view BUTTONNAME_BOOST = "boostButton";
    static constexpr std::string_view BUTTONNAME_MERGE = "autoMergeButton";
    static constexpr std::string_view BUTTONNAME_MAP = "mapButton";
    static constexpr std::string_view BUTTONNAME_DAILYSPIN = "dailySpinButton";
    static constexpr std::string_view BUTTONNAME_MISSION = "missionButton";
    static constexpr std::string_view BUTTONNAME_NOADS = "noAdsPopUpButton";
    static constexpr std::string_view BUTTONNAME_GETHUMAN = "getHumanPopUpButton";

    TutorialSystem(TutorialUI& tutorialUI, const MainGameCanvasItems& mainGameCanvasItems);

    void SystemSetupBeforeStart() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupTutorial();
    TutorialState StepToResume() const;
    void StageFirstBattery();

    void SetupAddHumanTutorial();
    void SetupPutHumanTutorial();
    void OnHumanPutGenerator(WorkerComponent& worker, PowerGeneratorComponent* generator);
    void AwaitFirstMoney();
    void OnGetMoney();
    void SetupTwoAddButtonTutorial();
    void OnHumanAddButtonPushes();
    void SetupMergeTutorial();
    void SetupUnlockTutorial();
    void OnGeneratorUnlock();

    void BeginStep(TutorialState state, const AButton* pointedButton = nullptr);
    /// Passes over the names that the HUD has no button for.
    void Force(std::span<const std::string_view> names, ForceMode mode) const;
    void Force(std::string_view name, ForceMode mode) const { Force({&name, 1}, mode); }

    void PlaceArrow() const;
    void ShowDragToSeat() const;
    void ShowUnlockFinger(float deltaTime);
    Vector3 ScreenPointOf(const Vector3& position) const;

    int CountHumans(bool (*counts)(const WorkerComponent&)) const;
    bool CanEverAddHuman() const;

    void CheckTapHealHint();
    void OnTap();
    void EndTapHealHint();

    TutorialUI& tutorialUI;
    const MainGameCanvasItems& mainGameCanvasItems;

    /// To the event that ends the present step.
    Connection stepEnd;
    /// To the taps, for as long as the hint shows.
    Connection healingTaps;
    const AButton* arrowTarget = nullptr;
    int addButtonPushCount = 0;
    float arrowTimeCount = 0;
    int speedUp_tapCounter = 0;
};

}  // namespace stickworks
