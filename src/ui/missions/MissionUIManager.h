#pragma once

#include <bitset>

#include "ui/frame/AButtonSubManager.h"
#include "ui/missions/MissionViews.h"

namespace stickworks {

struct MergeAbleComponent;
struct MissionSaveData;
struct WorkerComponent;

/// Runs the daily missions: the HUD button with its badge, the window's rows, the counting of each mission of the day
/// from the bus, its reward, and the diamonds for finishing them all. The save manager draws the day's missions.
class MissionUIManager : public AButtonSubManager, public IUpdateSystemSubManager {
public:
    void OtherSetup() override;
    void OnUpdate(float deltaTime) override;
    void SetupButtonListeners() override;
    void RenewAllButtonsInteractive() override;

    /// Null when the type is not a mission of the day.
    static MissionSaveData* GetMissionSaveData(DailyMissionType type);
    /// Null for a type that the configuration does not have.
    static const DailyMissionData* GetDailyMissionData(DailyMissionType type);
    static MissionContent* GetMissionContent(const std::vector<MissionContent*>& rows, DailyMissionType type);
    /// The missions of the day whose reward has been taken.
    static int CountClearMission();

private:
    MissionUI& View() const;
    MissionButton& HudButton() const;
    int MissionCount() const;

    void SetupMissionRow(const MissionSaveData& mission);
    void RenewRewardText(const MissionContent& row) const;
    /// What the mission pays: a reward of money follows the income of the workshop, in round figures, and keeps the
    /// figure of the day once it has been shown.
    int RewardAmount(const DailyMissionData& data, const MissionSaveData& mission) const;
    /// The money a second that the seated humans make, cashed at the chargers.
    double SteadyIncome() const;
    /// Fixes the figure of each reward of money of the day that has none yet; answers whether one was fixed.
    bool FixRewards();
    /// Hears what the type counts. Each handler is added once, however many types need it.
    void SetupMissionEvent(DailyMissionType type);
    void CheckCountMission(DailyMissionType type, int number);

    void OnHumanSpawned(WorkerComponent& worker);
    void OnMerged(Entity& merged);
    static bool IsOrange(const MergeAbleComponent& human);

    void OnClickGetButton(MissionContent& row);
    void OnClickMissionButton();
    void OnClickCloseButton();
    void OnClickAllMissionClearButton();
    void SpawnGetDiamondEffect(int amount, const Transform& from);

    void UpdateAllCompleteRewardSlider(float deltaTime);
    void UpdateAllCompleteRewardButton();
    bool IsAllCompleteRewardWaiting() const;
    void RenewBadge();

    enum Handler {
        HUMAN_SPAWNED,
        INCOME_UP,
        FIRE_ROCKET,
        ROLL_GACHA,
        SHIP_STARTED,
        GET_SCREW,
        BOOST_START,
        UFO_ACTIVATE,
        MERGED,
        TOUCH_BEGIN,
        ROTATE_FURNACE,
        HANDLER_COUNT
    };
    std::bitset<HANDLER_COUNT> subscribed;

    bool OpeningMission = false;
    float sliderTimeCount = 0;
    /// The all-complete gauge moves toward it while isMoving.
    float targetValue = 0;
    bool isMoving = false;
};

}  // namespace stickworks
