/*
 * Joins three things by mission type: the saved record with its count and marks, the configuration
 * with target and reward, and the window's row. OtherSetup fills the rows and subscribes to the
 * events that the day's missions need. From then on CheckCountMission writes progress to record
 * and row together and saves it. A claim marks the record, saves, pays through PayDailyReward and
 * sets the all-complete gauge moving, which OnUpdate carries on until the final button can be
 * pressed.
 */
#include "ui/missions/MissionUIManager.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/ecs/EntityManager.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/RewardPayment.h"

namespace stickworks {
namespace {

/// The level of the humans that the orange mission asks for.
constexpr int ORANGE_LEVEL_INDEX = 4;
// In seconds, as it is compared with the sum of the frame times.
constexpr float GAUGE_PERIOD = 1;

/// A count that an older record holds beyond its target, as one of a target that has since been lowered, shows as
/// the target.
std::string Progress(int current, int target) {
    return fmt::format("{}/{}", std::min(current, target), target);
}

/// To two figures, which is all that a reward that follows the income can promise.
int RoundFigure(double amount) {
    // Small amounts round up, so 0.2 still pays 1. From 100 on, two figures are kept: 1234 gives a
    // unit of 100, and 12.34 units round to 12, which makes 1200.
    if (amount < 100) return static_cast<int>(std::ceil(amount));
    const double unit = std::pow(10.0, std::floor(std::log10(amount)) - 1);
    return SaturateToInt(std::round(amount / unit) * unit);
}

float Share(int current, int target) {
    // A target of zero counts as reached, which also avoids the division. Otherwise 3 of 5 gives
    // 0.6, and a count beyond the target stays at 1.
    return target > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(target)) : 1;
}

void SaveRecord() {
    Singleton::Instance().Save();
}

}  // namespace

void MissionUIManager::OtherSetup() {
    SaveData& save = Saved();
    // The flag is only ever raised here: by a rocket station that has been built up, or by a loop
    // already behind the player. It then decides whether the parent of the HUD button is shown.
    entityManager->Foreach<RocketStationComponentGroup>([&](const RocketStationComponentGroup& station) {
        if (station.data2->machineSpawnLevel > 0) save.isMissionActivate = true;
    });
    if (gameStat->loopCount > 0) save.isMissionActivate = true;
    HudButton().Object().transform.Parent()->Object().SetActive(save.isMissionActivate);

    // Every row is cleared first, because the loop below switches on just those of the day. A row
    // left without data is what GetMissionContent passes over, so it is neither counted nor paid.
    for (MissionContent* row : View().missionContents) {
        row->isActive = false;
        row->currentMissionData = nullptr;
        row->Object().SetActive(false);
    }
    for (const MissionSaveData& mission : save.missionSaveDatas) SetupMissionRow(mission);
    View().ArrangeRows();

    // Needs the rows as they have just been set up, since it reads their isActive and isClear.
    RenewBadge();
    targetValue = Share(CountClearMission(), MissionCount());
    UpdateAllCompleteRewardButton();
}

void MissionUIManager::OnUpdate(float deltaTime) {
    UpdateAllCompleteRewardSlider(deltaTime);
}

void MissionUIManager::SetupButtonListeners() {
    BindClick(*HudButton().button, this, &MissionUIManager::OnClickMissionButton);
    BindClick(*View().closeButton, this, &MissionUIManager::OnClickCloseButton);
    BindClick(*View().getButton, this, &MissionUIManager::OnClickAllMissionClearButton);
    // The click itself is not bound here: it comes through the row's onClickGetButton, which
    // SetupMissionRow listens to.
    for (MissionContent* row : View().missionContents) UseButton(*row->getButton);
}

void MissionUIManager::RenewAllButtonsInteractive() {
    HudButton().RenewButtonInteractable(true);
}

MissionSaveData* MissionUIManager::GetMissionSaveData(DailyMissionType type) {
    auto& missions = Saved().missionSaveDatas;
    const auto found = std::ranges::find(missions, type, &MissionSaveData::dailyMissionType);
    // Points into the save's own list, so that writing through it changes the record. It must not
    // be kept across a change to that list.
    return found == missions.end() ? nullptr : &*found;
}

const DailyMissionData* MissionUIManager::GetDailyMissionData(DailyMissionType type) {
    const auto& missions = Resources().dailyMissionObject.missionDatas;
    const auto found = std::ranges::find(missions, type, &DailyMissionData::dailyMissionType);
    return found == missions.end() ? nullptr : &*found;
}

MissionContent* MissionUIManager::GetMissionContent(const std::vector<MissionContent*>& rows, DailyMissionType type) {
    const auto found = std::ranges::find_if(rows, [&](const MissionContent* row) {
        return row->currentMissionData && row->currentMissionData->dailyMissionType == type;
    });
    return found == rows.end() ? nullptr : *found;
}

int MissionUIManager::CountClearMission() {
    return static_cast<int>(std::ranges::count(Saved().missionSaveDatas, true, &MissionSaveData::isGetReward));
}

MissionUI& MissionUIManager::View() const {
    return *mainGameCanvasItems->missionUI;
}

MissionButton& MissionUIManager::HudButton() const {
    return *mainGameCanvasItems->missionButton;
}

int MissionUIManager::MissionCount() const {
    return CountOf(Saved().missionSaveDatas);
}

void MissionUIManager::SetupMissionRow(const MissionSaveData& mission) {
    const auto& rows = View().missionContents;
    const auto found = std::ranges::find(rows, mission.dailyMissionType, &MissionContent::dailyMissionType);
    const DailyMissionData* data = GetDailyMissionData(mission.dailyMissionType);
    // A mission that lacks a row or a configuration is passed over, and its row, if there is one,
    // stays hidden.
    if (found == rows.end() || !data) return;

    MissionContent& row = **found;
    row.currentMissionData = data;
    row.isActive = true;
    row.Object().SetActive(true);
    row.Init();
    Listen(row.onClickGetButton, this, &MissionUIManager::OnClickGetButton);
    row.progressText->SetText(Progress(mission.currentNumbers, data->targetNumbers));
    row.progressGauge->SetValue(Share(mission.currentNumbers, data->targetNumbers));
    // Clear means that the target is reached, whether or not the reward was taken, so the button
    // and the badge must also check isGetReward.
    row.isClear = mission.currentNumbers >= data->targetNumbers;
    row.getButton->interactable = row.isClear && !mission.isGetReward;
    row.coverObject->SetActive(mission.isGetReward);
    RenewRewardText(row);
    row.rewardIcon->sprite = data->rewardIcon;
    if (data->missionIcon) row.missionIcon->sprite = data->missionIcon;
    row.buttonAnimator->Play("Idle");
    SetupMissionEvent(mission.dailyMissionType);
}

// Money is written short, as everywhere else; the other rewards are a few.
void MissionUIManager::RenewRewardText(const MissionContent& row) const {
    const DailyMissionData& data = *row.currentMissionData;
    const MissionSaveData* mission = GetMissionSaveData(row.dailyMissionType);
    if (!mission) return;
    const int amount = RewardAmount(data, *mission);
    row.rewardText->SetText(
        "x" + (data.dailyMissisonRewardType == RewardType::Money ? ShortAmount(amount) : std::to_string(amount)));
}

// The income shown is no measure here: it reads nothing for the first seconds of a start and follows the area in
// view. What the seated humans make at their own pace, cashed at the chargers, is the same in every second and area.
int MissionUIManager::RewardAmount(const DailyMissionData& data, const MissionSaveData& mission) const {
    // Only money with an incomeSeconds follows the income; all else pays the configured number. A
    // figure already fixed comes next, so a later rise in income does not change it. Otherwise the
    // configured number is the floor: at 2.05 a second over 600 seconds, 1230 rounds to 1200,
    // which beats a floor of 500 but not one of 1500.
    if (data.incomeSeconds <= 0 || data.dailyMissisonRewardType != RewardType::Money) return data.getNumbers;
    if (mission.rewardNumbers > 0) return mission.rewardNumbers;
    return std::max(data.getNumbers, RoundFigure(SteadyIncome() * data.incomeSeconds));
}

// Stamina, boosts and taps, and the batteries that ride a belt to a station, are left out.
double MissionUIManager::SteadyIncome() const {
    double perSecond = 0;
    entityManager->Foreach<PowerGeneratorComponentGroup>([&](const PowerGeneratorComponentGroup& group) {
        const PowerGeneratorComponent& generator = *group.data1;
        const ChargerComponent* charger = generator.Target<ChargerComponent>();
        // Counts only a generator whose charger cashes its batteries on the spot. The check for
        // empty spots also protects the call to front() further down.
        if (!charger || charger->targetBeltConveyor || charger->batterySpots.empty()) return;
        int seated = 0;
        double pace = 0;
        for (const WorkerComponent* worker : generator.workers) {
            // A null is a place where nobody sits, and must not count towards the minimum.
            if (!worker) continue;
            ++seated;
            pace += Resources().workerBaseMaxSpeed * (worker->baseSpeed + 1);
        }
        // Too few humans make nothing at all, rather than a smaller share. The second check keeps
        // the division below valid.
        if (seated < generator.minimumRequireHuman || generator.energyCreateInterval <= 0) return;
        // For example, a speed of 2, a pace of 3 and an interval of 1.5 make 4 energy a second.
        // With a base power of 10 and a fillMax of 80 that is half a battery a second, and at 50 a
        // battery 25 money.
        const double energyPerSecond = generator.energyCreateSpeed * pace / generator.energyCreateInterval;
        const double batteriesPerSecond =
            energyPerSecond * Resources().chargeBasePower / charger->batterySpots.front().fillMax;
        perSecond += batteriesPerSecond * gameStat->batterySold;
    });
    return perSecond;
}

bool MissionUIManager::FixRewards() {
    bool fixed = false;
    for (MissionSaveData& mission : Saved().missionSaveDatas) {
        const DailyMissionData* data = GetDailyMissionData(mission.dailyMissionType);
        // A rewardNumbers above zero marks a figure as fixed, so calling this again leaves it
        // alone. The answer tells the caller whether there is something new to save.
        if (!data || data->incomeSeconds <= 0 || mission.rewardNumbers > 0) continue;
        mission.rewardNumbers = RewardAmount(*data, mission);
        fixed = true;
    }
    return fixed;
}

void MissionUIManager::SetupMissionEvent(DailyMissionType type) {
    // Keyed by handler and not by mission type, because GetHuman and GetOrange share the spawn
    // event, and Merge and GetOrange the merge event. Added twice, a listener would count each of
    // those twice.
    const auto once = [this](Handler handler, auto& event, auto&&... listener) {
        if (subscribed.test(handler)) return;
        subscribed.set(handler);
        event.Add(std::forward<decltype(listener)>(listener)...);
    };
    const auto counter = [this](DailyMissionType counted) {
        // Holds the type by value, since the listener outlives this call.
        return [this, counted] { CheckCountMission(counted, 1); };
    };
    GameEvent& bus = *gameEvent;
    using enum DailyMissionType;
    switch (type) {
        case GetHuman: once(HUMAN_SPAWNED, bus.onHumanSpawned, this, &MissionUIManager::OnHumanSpawned); break;
        case IncomeUp: once(INCOME_UP, bus.onBatteryIncomeUpgrade, counter(IncomeUp)); break;
        case LaunchRocket:
            // Heard after the hub, which brings the HUD button in when it is the first to set the flag.
            once(FIRE_ROCKET, bus.onFireRocket, [this] {
                Saved().isMissionActivate = true;
                CheckCountMission(LaunchRocket, 1);
                // CheckCountMission returns without saving when the mission is already full, and
                // the flag raised above must be kept even then.
                SaveRecord();
            });
            break;
        case Gacha: once(ROLL_GACHA, bus.onRollGacha, counter(Gacha)); break;
        case Departure: once(SHIP_STARTED, bus.onShipStarted, counter(Departure)); break;
        case GetScrew:
            // Adds the number of screws instead of 1. Screws paid as a daily reward raise the same
            // event, so they count too.
            once(GET_SCREW, bus.onGetScrew, [this](int screws) { CheckCountMission(GetScrew, screws); });
            break;
        case PushBoostButton: once(BOOST_START, bus.onBoostStart, counter(PushBoostButton)); break;
        case RepairUFO: once(UFO_ACTIVATE, bus.onUFOActivate, counter(RepairUFO)); break;
        case Merge: once(MERGED, bus.onMerged, [this](Entity& merged, auto&, auto&) { OnMerged(merged); }); break;
        case Tap: once(TOUCH_BEGIN, bus.onOneTouchBegin, counter(Tap)); break;
        case RotateFurnace: once(ROTATE_FURNACE, bus.onRotateFurnace, counter(RotateFurnace)); break;
        // Both listeners also report GetHuman or Merge. If that type is not of the day,
        // CheckCountMission finds no record for it and drops the call.
        case GetOrange:
            once(HUMAN_SPAWNED, bus.onHumanSpawned, this, &MissionUIManager::OnHumanSpawned);
            once(MERGED, bus.onMerged, [this](Entity& merged, auto&, auto&) { OnMerged(merged); });
            break;
    }
}

void MissionUIManager::CheckCountMission(DailyMissionType type, int number) {
    MissionContent* row = GetMissionContent(View().missionContents, type);
    MissionSaveData* mission = GetMissionSaveData(type);
    if (!row || !mission) return;
    const int target = row->currentMissionData->targetNumbers;
    // A full mission takes no more, so the branch that lights the button and the badge runs once
    // for each mission, and later events cause no further saves.
    if (mission->currentNumbers >= target || number <= 0) return;

    // The sum is capped at the target: 8 of 10 plus 5 is stored as 10. The saturating addition
    // keeps a huge number from wrapping round to a negative one before the cap.
    mission->currentNumbers = std::min(SaturatingAdd(mission->currentNumbers, number), target);
    if (mission->currentNumbers >= target) {
        row->getButton->interactable = !mission->isGetReward;
        row->isClear = true;
        row->buttonAnimator->Play("Activate");
        // While the window is open the row itself shows that it is ready, so the badge stays dark.
        if (!OpeningMission) HudButton().exclamationIconParent->SetActive(true);
    }
    row->progressText->SetText(Progress(mission->currentNumbers, target));
    row->progressGauge->SetValue(Share(mission->currentNumbers, target));
    // Saves on every step that counts, which for taps means each one until the target is reached.
    SaveRecord();
}

void MissionUIManager::OnHumanSpawned(WorkerComponent& worker) {
    CheckCountMission(DailyMissionType::GetHuman, 1);
    if (IsOrange(*worker.owner->GetComponent<MergeAbleComponent>())) CheckCountMission(DailyMissionType::GetOrange, 1);
}

void MissionUIManager::OnMerged(Entity& merged) {
    CheckCountMission(DailyMissionType::Merge, 1);
    if (IsOrange(*merged.GetComponent<MergeAbleComponent>())) CheckCountMission(DailyMissionType::GetOrange, 1);
}

bool MissionUIManager::IsOrange(const MergeAbleComponent& human) {
    const auto& levels = Resources().stickManTypes;
    // The size is checked before the index is used; with fewer than five levels no human is
    // orange.
    return CountOf(levels) > ORANGE_LEVEL_INDEX && human.type == levels[ORANGE_LEVEL_INDEX];
}

void MissionUIManager::OnClickGetButton(MissionContent& row) {
    MissionSaveData* mission = GetMissionSaveData(row.dailyMissionType);
    // A second click of the same frame, or one on a row that is not clear, finds nothing to pay.
    if (!mission || mission->isGetReward || !row.isClear) return;
    mission->isGetReward = true;
    // Comes after the mark and before the save and the payment, so that the one write holds both
    // and the amount paid below is the amount on record.
    FixRewards();
    // Already counts the claim just marked, so the last one starts this animation at once. The
    // button can only be pressed when the gauge arrives, in UpdateAllCompleteRewardSlider.
    View().getButtonAnimator->Play(IsAllCompleteRewardWaiting() ? "Activate" : "Idle");
    targetValue = Share(CountClearMission(), MissionCount());
    // The timer is not restarted here: a second claim while the gauge moves only gives it a new
    // target.
    isMoving = true;
    SaveRecord();

    row.coverObject->SetActive(true);
    row.getButton->interactable = false;
    row.buttonAnimator->Play("Idle");

    const DailyMissionData& data = *row.currentMissionData;
    PayDailyReward(data.dailyMissisonRewardType, RewardAmount(data, *mission), data.level, *gameEvent, *gameStat,
                   *mainGameCanvasItems);
    // PayDailyReward credits diamonds silently, so their flight to the counter starts here. Since
    // only money follows the income, getNumbers is exactly what was paid.
    if (data.dailyMissisonRewardType == RewardType::LoopDiamond) {
        SpawnGetDiamondEffect(data.getNumbers, row.rewardIcon->GetTransform());
    }
}

void MissionUIManager::OnClickMissionButton() {
    // Comes before the texts are renewed below, so that the player reads the figure that a claim
    // will pay, even if the income changes in between.
    if (FixRewards()) SaveRecord();
    OpeningMission = true;
    View().Object().SetActive(true);
    // Opening the window counts as having seen it, even with rewards left to take. Closing does
    // not light the badge again; the next mission completed while the window is closed does.
    HudButton().exclamationIconParent->SetActive(false);
    for (const MissionContent* row : View().missionContents) {
        // An unused row has no mission of the day behind it, so it gets the idle state and keeps
        // its text.
        const MissionSaveData* mission = row->isActive ? GetMissionSaveData(row->dailyMissionType) : nullptr;
        row->buttonAnimator->Play(mission && row->isClear && !mission->isGetReward ? "Activate" : "Idle");
        if (mission) RenewRewardText(*row);
    }
    UpdateAllCompleteRewardButton();
}

void MissionUIManager::OnClickCloseButton() {
    OpeningMission = false;
    View().Object().SetActive(false);
}

void MissionUIManager::OnClickAllMissionClearButton() {
    if (!IsAllCompleteRewardWaiting()) return;
    // Marked and saved before the diamonds are credited, so that another click stops at the check
    // above.
    Saved().isGetCompleteMissionReward = true;
    SaveRecord();
    View().getButton->interactable = false;
    View().getButtonAnimator->Play("Idle");
    const int amount = Resources().allCompleteMissionReward;
    gameEvent->onGetLoopDiamond(amount, /*playCallBack=*/false);
    SpawnGetDiamondEffect(amount, View().rewardIcon->GetTransform());
}

void MissionUIManager::SpawnGetDiamondEffect(int amount, const Transform& from) {
    AUISystemSubManager::SpawnGetDiamondEffect(amount, *View().effectRootTransform, from.Position(),
                                               View().diamondIconTransform->Position());
}

void MissionUIManager::UpdateAllCompleteRewardSlider(float deltaTime) {
    if (!isMoving) return;
    Slider& gauge = *View().progressGauge;
    sliderTimeCount += deltaTime;
    if (sliderTimeCount < GAUGE_PERIOD) {
        // Goes a share of the way that is left, and the share grows with time: half a second in, a
        // gauge at 0.2 with a target of 0.6 moves to 0.4.
        gauge.SetValue(gauge.Value() + (targetValue - gauge.Value()) * Clamp01(sliderTimeCount / GAUGE_PERIOD));
        return;
    }
    sliderTimeCount = 0;
    isMoving = false;
    // Sets the exact target, which the steps above may not have reached. The text and the button
    // wait for this moment, so they change together with the full gauge.
    gauge.SetValue(targetValue);
    View().progressText->SetText(Progress(CountClearMission(), MissionCount()));
    View().getButton->interactable = IsAllCompleteRewardWaiting();
}

void MissionUIManager::UpdateAllCompleteRewardButton() {
    targetValue = Share(CountClearMission(), MissionCount());
    // Jumps to the value without moving, as setup and the opening of the window need the present
    // state at once.
    View().progressGauge->SetValue(targetValue);
    View().progressText->SetText(Progress(CountClearMission(), MissionCount()));
    const bool waiting = IsAllCompleteRewardWaiting();
    View().getButton->interactable = waiting;
    View().getButtonAnimator->Play(waiting ? "Activate" : "Idle");
}

bool MissionUIManager::IsAllCompleteRewardWaiting() const {
    // Without the check of the count, a day with no missions would qualify, as 0 of 0 are done.
    return !Saved().isGetCompleteMissionReward && MissionCount() > 0 && CountClearMission() >= MissionCount();
}

void MissionUIManager::RenewBadge() {
    bool waiting = IsAllCompleteRewardWaiting();
    for (const MissionContent* row : View().missionContents) {
        const MissionSaveData* mission = row->isActive ? GetMissionSaveData(row->dailyMissionType) : nullptr;
        // A single row that is clear but unpaid is enough, as is the reward for them all.
        waiting |= mission && row->isClear && !mission->isGetReward;
    }
    HudButton().exclamationIconParent->SetActive(waiting);
}

}  // namespace stickworks
