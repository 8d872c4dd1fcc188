/*
 * Leads a new player from the first human to the first unlocked machine, one saved step at a time.
 * Each setup calls BeginStep, which drops the last step's connection, hides the aids and saves the
 * state; the setup then stores in stepEnd the event that leads on. At a start StepToResume picks
 * the step from the save and from what stands in the world. Updates move the arrow and fingers.
 * Once the tutorial is finished, a separate hint about tapping tired humans runs on a connection
 * of its own.
 */
#include "rules/tutorial/TutorialSystem.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/EntityManager.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/actions/ActionButtons.h"
#include "ui/tutorial/TutorialUI.h"

namespace stickworks {
namespace {

/// Both until the tutorial is over, but for the merge button in its own step.
constexpr auto HIDDEN_BUTTONS = std::to_array<std::string_view>(
    {TutorialSystem::BUTTONNAME_LEFTAREAMOVE, TutorialSystem::BUTTONNAME_RIGHTAREAMOVE,
     TutorialSystem::BUTTONNAME_BOOST, TutorialSystem::BUTTONNAME_MAP, TutorialSystem::BUTTONNAME_DAILYSPIN,
     TutorialSystem::BUTTONNAME_MISSION, TutorialSystem::BUTTONNAME_GETHUMAN, TutorialSystem::BUTTONNAME_NOADS});
constexpr auto GREYED_BUTTONS = std::to_array<std::string_view>(
    {TutorialSystem::BUTTONNAME_HUMANADSADD, TutorialSystem::BUTTONNAME_MERGE, TutorialSystem::BUTTONNAME_BATTERYINCOME,
     TutorialSystem::BUTTONNAME_UPGRADEWINDOWPOPUP});

/// In canvas units.
constexpr Vector3 FINGER_OFFSET{-20, 150, 0};
constexpr Vector3 ARROW_OFFSET{0, 300, 0};

constexpr float SETUP_DELAY = 0.01f;
constexpr float FIRST_BATTERY_FILL = 0.95f;
constexpr Vector3 TUTORIAL_BATTERYSPREAD_VECTOR{0.5f, 9, 7};
constexpr float TUTORIAL_CHANGEMONEY_DELAYPOWER = 0.9f;
constexpr float CHANGEMONEY_DELAYPOWER_INITVALUE = 0.5f;
constexpr int ADD_BUTTON_PUSHES = 2;
constexpr float UNLOCK_FINGER_DELAY = 3;

constexpr int SPEEDUP_TUTORIAL_REQUIRETAP = 15;
constexpr int TAP_HEAL_HINTS = 3;
constexpr int TIRED_HUMANS_FOR_HINT = 5;

bool IsSeated(const WorkerComponent& human) {
    return human.targetPowerGenerator;
}

// Judged by type alone: whoever is not of the first type in the list counts as merged.
bool IsMerged(const WorkerComponent& human) {
    return human.Type() != Resources().stickManMergeAbleTypes.front();
}

// Whether a human is in view is judged by the first renderer of its machine. The seat is tested
// first, as there is no machine to ask without one.
bool IsSeenAtWork(const WorkerComponent& human) {
    return IsSeated(human) && human.targetPowerGenerator->renderers.front()->IsVisible();
}

bool IsSeenTired(const WorkerComponent& human) {
    return IsSeenAtWork(human) && human.state == WorkerComponent::State::Stop;
}

}  // namespace

TutorialSystem::TutorialSystem(TutorialUI& tutorialUI, const MainGameCanvasItems& mainGameCanvasItems)
    : tutorialUI(tutorialUI), mainGameCanvasItems(mainGameCanvasItems) {}

void TutorialSystem::SystemSetupBeforeStart() {
    stepEnd.Disconnect();
    // Each update follows this pointer while it is set, so it must be null until a step names its
    // button.
    arrowTarget = nullptr;
    addButtonPushCount = 0;
    arrowTimeCount = 0;
    EndTapHealHint();
    tutorialUI.HideAll();
}

void TutorialSystem::SetupAfterLoadSaveData() {
    // Connected even when the tutorial is over, because the tapping hint belongs to the time after
    // it.
    gameEvent->onBoostStart.Add(this, &TutorialSystem::EndTapHealHint);
    gameEvent->onUFOActivate.Add(this, &TutorialSystem::EndTapHealHint);
    if (Saved().tutorialState == TutorialState::Finish) return;

    // At once, so that they are never seen as the game fades in.
    Force(HIDDEN_BUTTONS, ForceMode::unActive);
    Force(GREYED_BUTTONS, ForceMode::unInteractive);
    StartTween(TweenSystem::Delay(SETUP_DELAY, [this] { SetupTutorial(); }));
}

void TutorialSystem::OnUpdate(float deltaTime) {
    using enum TutorialState;
    // Leaves a step that could no longer be completed. It is tested before the state is copied
    // below, so GameStat and the aids see the new step in the same update.
    if (Saved().tutorialState == TwoAddHuman && !CanEverAddHuman()) SetupMergeTutorial();

    const TutorialState state = gameStat->currentTutorial = Saved().tutorialState;
    if (arrowTarget) PlaceArrow();
    if (state == PutHuman) ShowDragToSeat();
    if (state == Unlock) ShowUnlockFinger(deltaTime);
    if (state == Finish) CheckTapHealHint();
}

void TutorialSystem::SetupTutorial() {
    using enum TutorialState;
    const TutorialState step = StepToResume();
    // The comparison relies on the enum listing the steps in the order of play.
    if (step <= PutHuman) StageFirstBattery();
    switch (step) {
        case AddHuman: return SetupAddHumanTutorial();
        case PutHuman: return SetupPutHumanTutorial();
        case TwoAddHuman: return SetupTwoAddButtonTutorial();
        case Merge: return SetupMergeTutorial();
        case Unlock: return SetupUnlockTutorial();
        // Also reached when resuming, since the buttons were hidden and greyed at load and have to
        // be released.
        case Finish: return OnGeneratorUnlock();
    }
}

// A deed and the step that follows it are saved one after the other, and the process may have ended in between.
TutorialState TutorialSystem::StepToResume() const {
    using enum TutorialState;
    const TutorialState saved = Saved().tutorialState;
    // For the first two steps the world decides and not the save: AddHuman saved with a human
    // present resumes at PutHuman, and PutHuman saved with nobody there goes back to AddHuman.
    if (saved <= PutHuman) return entityManager->GetFirst<WorkerComponentGroup>() ? PutHuman : AddHuman;
    if (saved == Merge && CountHumans(IsMerged) > 0) return Unlock;
    if (saved == Unlock && !gameStat->gameEnvironment->initLockObject->IsActiveSelf()) return Finish;
    return saved;
}

void TutorialSystem::StageFirstBattery() {
    auto& charger = *entityManager->GetFirst<ChargerComponentGroup>()->GetComponent<ChargerComponent>();
    charger.batterySpots.front().fill = FIRST_BATTERY_FILL;
    gameEvent->onBatteryInChargerForcedChangeFill(charger, FIRST_BATTERY_FILL);
    // These three settings stay changed until OnGetMoney puts them back, so any new way out of
    // PutHuman would have to restore them too.
    gameStat->boostable = false;
    gameStat->batterySpreadFixedVector = TUTORIAL_BATTERYSPREAD_VECTOR;
    gameStat->changeMoneyDelayPower = TUTORIAL_CHANGEMONEY_DELAYPOWER;
}

void TutorialSystem::SetupAddHumanTutorial() {
    BeginStep(TutorialState::AddHuman, mainGameCanvasItems.humanAddButton);
    stepEnd = gameEvent->onHumanAddButtonPushed.Connect(this, &TutorialSystem::SetupPutHumanTutorial);

    // A payment may have been saved without its human, and there is nobody yet to earn it back.
    const int lacking = gameStat->upgradeStatus_AddHuman.require - gameStat->money;
    // With a price of 50 and a balance of 20, the player is given 30. This cannot end a step by
    // mistake, because money is awaited only from AwaitFirstMoney on.
    if (lacking > 0) gameEvent->onGetMoney(lacking, gameStat->gameEnvironment->MergeSpot().Position());
}

void TutorialSystem::SetupPutHumanTutorial() {
    BeginStep(TutorialState::PutHuman);
    Force(BUTTONNAME_HUMANADD, ForceMode::unInteractive);
    // A resumed step may find a human already seated. Waiting for one to be put down could then
    // last forever, so it goes straight on to the money.
    if (CountHumans(IsSeated) > 0) return AwaitFirstMoney();
    stepEnd = gameEvent->onHumanPutGenerator.Connect(this, &TutorialSystem::OnHumanPutGenerator);
}

void TutorialSystem::OnHumanPutGenerator(WorkerComponent&, PowerGeneratorComponent* generator) {
    // The event can come without a generator, and then the step goes on waiting.
    if (generator) AwaitFirstMoney();
}

void TutorialSystem::AwaitFirstMoney() {
    stepEnd = gameEvent->onGetMoney.Connect(this, &TutorialSystem::OnGetMoney);
}

void TutorialSystem::OnGetMoney() {
    // Beginning the next step drops this handler, so only the first income counts.
    SetupTwoAddButtonTutorial();
    gameStat->batterySpreadFixedVector = {};
    gameStat->changeMoneyDelayPower = CHANGEMONEY_DELAYPOWER_INITVALUE;
    gameStat->boostable = true;
}

void TutorialSystem::SetupTwoAddButtonTutorial() {
    BeginStep(TutorialState::TwoAddHuman, mainGameCanvasItems.humanAddButton);
    // Lifts the block that the previous step put on this button.
    Force(BUTTONNAME_HUMANADD, ForceMode::nonFored);
    stepEnd = gameEvent->onHumanAddButtonPushed.Connect(this, &TutorialSystem::OnHumanAddButtonPushes);
}

void TutorialSystem::OnHumanAddButtonPushes() {
    // Pushes are counted, not humans: the first leaves the count at 1, the second reaches 2 and
    // moves on. The count is not saved, so a resumed step asks for two pushes again.
    if (++addButtonPushCount >= ADD_BUTTON_PUSHES) SetupMergeTutorial();
}

void TutorialSystem::SetupMergeTutorial() {
    BeginStep(TutorialState::Merge, mainGameCanvasItems.autoMergeButton);
    Force(BUTTONNAME_MERGE, ForceMode::nonFored);
    stepEnd = gameEvent->onMerged.Connect(this, &TutorialSystem::SetupUnlockTutorial);
}

void TutorialSystem::SetupUnlockTutorial() {
    UnlockRequireObject& milestone = *gameStat->gameEnvironment->tutorialLevelupObject;
    AreaInfo& area = *gameStat->gameEnvironment->GetAreaInfo(milestone.nextMoveableArea);
    // A resumed step finds its machine revealed already.
    if (area.currentLevel == 0) {
        // The level goes from 0 to 1 once, and the camera event is raised only along with that
        // change.
        ++area.currentLevel;
        gameEvent->onTutorialCameraLevelup(milestone);
    }

    BeginStep(TutorialState::Unlock);
    // Merging was open for its own step only; the end of the tutorial frees it again.
    Force(BUTTONNAME_MERGE, ForceMode::unInteractive);
    stepEnd = gameEvent->onGeneratorUnlock.Connect(this, &TutorialSystem::OnGeneratorUnlock);
    gameEvent->onUnlockInTutorial();
}

void TutorialSystem::OnGeneratorUnlock() {
    BeginStep(TutorialState::Finish);
    Force(HIDDEN_BUTTONS, ForceMode::nonFored);
    Force(GREYED_BUTTONS, ForceMode::nonFored);
}

void TutorialSystem::BeginStep(TutorialState state, const AButton* pointedButton) {
    stepEnd.Disconnect();
    tutorialUI.HideAll();
    arrowTarget = pointedButton;
    // The exchange returns the old state, so resuming a step that is already saved writes nothing.
    if (std::exchange(Saved().tutorialState, state) != state) Singleton::Instance().Save();
}

void TutorialSystem::Force(std::span<const std::string_view> names, ForceMode mode) const {
    std::vector<std::string> present;
    for (const AButton* button : mainGameCanvasItems.controllableButtons) {
        const std::string& name = button->Object().name;
        // Buttons are matched by the name of their object. A listed name without such a button is
        // left out silently.
        if (std::ranges::find(names, name) != names.end()) present.push_back(name);
    }
    gameEvent->onButtonForceInteractive(present, mode);
}

void TutorialSystem::PlaceArrow() const {
    // Placed anew on each update, so the arrow stays with a button that moves. At a canvas scale
    // of 0.5 the offset of 300 becomes 150.
    tutorialUI.arrowRoot->SetPosition(arrowTarget->GetTransform().Position() + ARROW_OFFSET * Canvas::ScreenScale());
    tutorialUI.arrowRoot->Object().SetActive(true);
}

// Whenever nobody works: a player who takes his human off again is shown the way back.
void TutorialSystem::ShowDragToSeat() const {
    const Entity* human = entityManager->GetFirst<WorkerComponentGroup>();
    const bool shown = human && human->GetComponent<WorkerComponent>()->IsSettled() && CountHumans(IsSeated) == 0;
    tutorialUI.fingerRoot->Object().SetActive(shown);
    if (!shown) return;

    const Vector3 offset = FINGER_OFFSET * Canvas::ScreenScale();
    tutorialUI.fingerRoot->SetPosition(ScreenPointOf(human->transform.Position()) + offset);
    const auto& firstMachine = *gameStat->currentArea->machines.front()->GetComponent<PowerGeneratorComponent>();
    // The target gets the same offset as the start, so the finger runs parallel to the way from
    // the human to the first machine's work point.
    tutorialUI.dragTarget = ScreenPointOf(firstMachine.humanWorkPoints.front()->Position()) + offset;
}

void TutorialSystem::ShowUnlockFinger(float deltaTime) {
    // Time is counted only during the unlock step, so the finger appears after three seconds of
    // it. Its place is set even while it is hidden, and it is right when it shows.
    arrowTimeCount += deltaTime;
    Transform& finger = *tutorialUI.unlockFungerRoot;
    finger.SetPosition(ScreenPointOf(gameStat->gameEnvironment->initLockObject->transform.Position()));
    finger.Object().SetActive(arrowTimeCount >= UNLOCK_FINGER_DELAY);
}

Vector3 TutorialSystem::ScreenPointOf(const Vector3& position) const {
    // The depth from the projection is dropped, since the aids lie flat on the canvas.
    return {Vector2(gameStat->mainCamera->WorldToScreen(position)), 0};
}

int TutorialSystem::CountHumans(bool (*counts)(const WorkerComponent&)) const {
    return entityManager->Count<WorkerComponentGroup>([counts](auto& human) { return counts(*human.data1); });
}

// No human can be lifted in the step that asks for two more: it could neither make room nor put anybody to work.
bool TutorialSystem::CanEverAddHuman() const {
    const int onTray = CountHumans([](const WorkerComponent& human) { return !IsSeated(human); });
    // The tray needs room, and the price must be at hand or somebody must be earning it. With a
    // price of 50 and a balance of 20, one seated human is enough for true; with nobody seated it
    // is false.
    return onTray < Resources().maxHumanInField &&
           (CountHumans(IsSeated) > 0 || gameStat->money >= gameStat->upgradeStatus_AddHuman.require);
}

void TutorialSystem::CheckTapHealHint() {
    // The hint goes on where nobody works, as in an area still shut, but its hand waits for the humans that it means:
    // there it would tap on whatever stands in the middle.
    if (healingTaps.IsConnected()) tutorialUI.speedUpFingerRoot->Object().SetActive(CountHumans(IsSeenAtWork) > 0);
    if (Saved().tapHealCount >= TAP_HEAL_HINTS || healingTaps.IsConnected() || gameStat->isBoosting) return;
    // Only tired humans in view count: four in view and ten elsewhere do not start the hint.
    if (CountHumans(IsSeenTired) < TIRED_HUMANS_FOR_HINT) return;
    healingTaps = gameEvent->onWorkerHoldEnd.Connect(this, &TutorialSystem::OnTap);
    tutorialUI.speedUpFingerRoot->Object().SetActive(true);
}

void TutorialSystem::OnTap() {
    // A tap counts only while a boost is possible and none is running, because the counter is
    // raised last in the condition. Taps 1 to 14 return here and the 15th goes on.
    if (!gameStat->boostable || gameStat->isBoosting || ++speedUp_tapCounter < SPEEDUP_TUTORIAL_REQUIRETAP) return;
    EndTapHealHint();
    // Only a hint ended by tapping is counted. One cut short by a boost or the UFO is not, so it
    // can come back.
    ++Saved().tapHealCount;
    Singleton::Instance().Save();
}

void TutorialSystem::EndTapHealHint() {
    tutorialUI.speedUpFingerRoot->Object().SetActive(false);
    healingTaps = {};
    // The next hint asks for the full number of taps again.
    speedUp_tapCounter = 0;
}

}  // namespace stickworks
