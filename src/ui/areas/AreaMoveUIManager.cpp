/*
 * Keeps the area arrows, their badges and the lock panel in step with the current area. Game
 * events feed two refreshes: SetAreaLockUI redraws the demand of the current lock, and RenewBadges
 * searches the areas on either side. A move between areas hides the arrows and starts a fade of
 * the panel, and the arrows return when the move ends. Fades can overlap, so each one checks
 * latestFade before it touches the panel.
 */
#include "ui/areas/AreaMoveUIManager.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/AreaQueries.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/areas/AreaViews.h"

namespace stickworks {
namespace {

constexpr float UNLOCK_EFFECT_TIME = 1.5f;

// Shared by the lock button and the badges, so a badge raised for a lock points to a panel whose
// button can be pressed.
bool CanBeOpened(const LockInfo& lock, const GameStat& gameStat) {
    return lock.locked && !IsAnyLocked(lock.unlockInAdvance_MachineList) && IsRequirementMet(lock, gameStat);
}

void ShowDemand(AreaLockCanvasInfo& panel, const LockInfo& lock) {
    using enum LockInfo::RequireType;
    // Machines that must be opened first outrank the lock's own demand: while one of them is
    // locked, the other three demands stay hidden.
    const bool heldBack = IsAnyLocked(lock.unlockInAdvance_MachineList);
    panel.machinesFirstDemand->SetActive(heldBack);
    panel.moneyDemand->SetActive(!heldBack && lock.requireType == Money);
    panel.adDemand->SetActive(!heldBack && lock.requireType == Ads);
    panel.launchDemand->SetActive(!heldBack && lock.requireType == LargeMachineLevel);

    const auto& before = lock.unlockInAdvance_MachineList;
    panel.machinesFirstCountText->SetText(fmt::format("{} / {}", CountOpen(before), before.size()));
    if (lock.requireType == Money) panel.moneyText->SetText(ShortAmount(lock.requireMoney));
    if (lock.requireType == LargeMachineLevel) {
        const int wanted = lock.requireMachineCount;
        // Launches beyond the demand are not counted: 5 launches toward 3 read "3 / 3" and bring
        // up the done sentence, while 2 read "2 / 3" with the wanted one.
        const int made = std::min(LaunchesToward(lock), wanted);
        panel.launchCountText->SetText(fmt::format("{} / {}", made, wanted));
        panel.launchWantedText->SetActive(made < wanted);
        panel.launchDoneText->SetActive(made >= wanted);
    }
}

}  // namespace

void AreaMoveUIManager::SetupEvent() {
    gameEvent->onAreaChangeStart.Add([this](AreaInfo& next, MoveDirection, bool) { OnAreaChangeStart(next); });
    gameEvent->onAreaChangeEnd.Add(this, &AreaMoveUIManager::ShowArrows);
    gameEvent->onMovedUnderground.Add(this, &AreaMoveUIManager::ShowArrows);
    gameEvent->onAreaUnlock.Add(this, &AreaMoveUIManager::OnAreaUnlock);

    // Adds both refreshes to every event passed in. Anything new that can change whether a lock
    // opens, or what an arrow leads to, has to be added to the list below.
    const auto renewOn = [this](auto&... events) {
        (events.Add(this, &AreaMoveUIManager::SetAreaLockUI), ...);
        (events.Add(this, &AreaMoveUIManager::RenewBadges), ...);
    };
    renewOn(gameEvent->onChangeCurrentMoney, gameEvent->onBatteryIncomeUpgrade, gameEvent->onMachineUpgrade,
            gameEvent->onMeterFilledMaximize, gameEvent->onFireRocket, gameEvent->onAreaChangeEnd,
            gameEvent->onUnlockAnimationCompleted);
}

void AreaMoveUIManager::SetupAfterLoadSaveData() {
    SetAreaLockUIActivate(false);
    RenewBadges();
    ShowArrows();
}

void AreaMoveUIManager::SetupButtonListeners() {
    BindClick(*mainGameCanvasItems->areaMoveButton_Left->button,
              [this] { gameEvent->onAreaMoveButtonPushed(MoveDirection::Left); });
    BindClick(*mainGameCanvasItems->areaMoveButton_Right->button,
              [this] { gameEvent->onAreaMoveButtonPushed(MoveDirection::Right); });
    // The area is looked up at the click, so the one binding serves whichever area is current by
    // then.
    BindClick(*LockPanel().lockButton, [this] { gameEvent->onAreaUnlockButtonPushed(*gameStat->currentArea); });
}

void AreaMoveUIManager::RenewAllButtonsInteractive() {
    // The arrows have no condition of their own here; one that leads nowhere is hidden by
    // ShowArrows instead.
    mainGameCanvasItems->areaMoveButton_Left->RenewButtonInteractable(true);
    mainGameCanvasItems->areaMoveButton_Right->RenewButtonInteractable(true);
}

void AreaMoveUIManager::ShowArrows() {
    mainGameCanvasItems->areaMoveButton_Left->parent->SetActive(gameStat->currentArea->connectedArea_Left);
    mainGameCanvasItems->areaMoveButton_Right->parent->SetActive(gameStat->currentArea->connectedArea_Right);
}

void AreaMoveUIManager::ForceArrows(ForceMode mode) {
    const std::vector names{mainGameCanvasItems->areaMoveButton_Left->Object().name,
                            mainGameCanvasItems->areaMoveButton_Right->Object().name};
    gameEvent->onButtonForceInteractive(names, mode);
}

void AreaMoveUIManager::RenewBadges() {
    mainGameCanvasItems->areaMoveButton_Left->exclamationIcon->SetActive(
        IsAnythingWaiting(gameStat->arrowTargetAreaInfo_Left, &AreaInfo::connectedArea_Left));
    mainGameCanvasItems->areaMoveButton_Right->exclamationIcon->SetActive(
        IsAnythingWaiting(gameStat->arrowTargetAreaInfo_Right, &AreaInfo::connectedArea_Right));
}

// Walks from the first area along the given link until it is null, so an area two steps away also
// lights the badge. No area on that side gives false. The links must not form a ring, or a walk
// that finds nothing would not end.
bool AreaMoveUIManager::IsAnythingWaiting(const AreaInfo* first, AreaInfo* AreaInfo::*onward) const {
    for (const AreaInfo* area = first; area; area = area->*onward) {
        if (!area->preparedActions.empty() || CanBeOpened(area->lockInfo, *gameStat)) return true;
    }
    return false;
}

AreaLockCanvasInfo& AreaMoveUIManager::LockPanel() const {
    return *mainGameCanvasItems->areaLockCanvasInfo;
}

void AreaMoveUIManager::OnAreaChangeStart(AreaInfo& nextAreaInfo) {
    mainGameCanvasItems->areaMoveButton_Left->parent->SetActive(false);
    mainGameCanvasItems->areaMoveButton_Right->parent->SetActive(false);
    SetLockButtonUsable(false);
    // Signs hidden for an earlier area come back before the next area's are hidden. In the other
    // order, the signs just hidden would be switched on again at once.
    ShowHiddenSigns();
    if (nextAreaInfo.lockInfo.locked) HideSignsOf(nextAreaInfo);
    gameEvent->onTweenActivate(nullptr, FadeLockPanel(nextAreaInfo.lockInfo.locked, Resources().areaMoveAnimationTime));
}

void AreaMoveUIManager::OnAreaUnlock() {
    gameEvent->onTweenActivate(nullptr, UnlockEffect());
}

void AreaMoveUIManager::SetAreaLockUI() {
    const LockInfo& lock = gameStat->currentArea->lockInfo;
    // An open area leaves the panel as it is, so an event such as a change of money cannot put
    // "Idle" over the animation of a panel that is fading away.
    if (!lock.locked) return;
    const bool openable = CanBeOpened(lock, *gameStat);
    LockPanel().animator->Play(openable ? "Unlockable" : "Idle");
    SetLockButtonUsable(openable);
    ShowDemand(LockPanel(), lock);
}

void AreaMoveUIManager::SetLockButtonUsable(bool usable) {
    LockPanel().lockButton->interactable = usable;
    AButton::SetColor(*LockPanel().lockButtonText, usable);
}

void AreaMoveUIManager::HideSignsOf(const AreaInfo& area) {
    for (SceneObject* object : area.Object().Tree()) {
        Canvas* canvas = object->Get<Canvas>();
        // Only canvases that are enabled now are taken and remembered, so one that was already off
        // stays off when the signs return. The list holds plain pointers, which must stay valid
        // until ShowHiddenSigns clears it.
        if (canvas && canvas->space == Canvas::Space::World && canvas->IsEnabled()) {
            canvas->SetEnabled(false);
            hiddenSigns.push_back(canvas);
        }
    }
}

void AreaMoveUIManager::ShowHiddenSigns() {
    for (Canvas* canvas : hiddenSigns) canvas->SetEnabled(true);
    hiddenSigns.clear();
}

void AreaMoveUIManager::SetAreaLockUIActivate(bool isActive) {
    if (!isActive) ShowHiddenSigns();
    LockPanel().Object().SetActive(isActive);
    for (const Image* cover : LockPanel().upgradeButtonsLockedImages) cover->Object().SetActive(isActive);
    // The demand is filled in as the panel appears, since it may last have shown another area's
    // lock.
    if (isActive) SetAreaLockUI();
}

Routine AreaMoveUIManager::UnlockEffect() {
    SetLockButtonUsable(false);
    // The arrows are held for the whole effect, so that the player cannot set off a move by them
    // while the panel fades.
    ForceArrows(ForceMode::unInteractive);
    LockPanel().animator->Play("Unlock");
    co_await FadeLockPanel(false, UNLOCK_EFFECT_TIME);
    ForceArrows(ForceMode::nonFored);
}

Routine AreaMoveUIManager::FadeLockPanel(bool isActive, float time) {
    // Each fade takes the next number. If fade 1 is closing the panel when fade 2 opens it, fade 1
    // finds latestFade at 2, stops writing alpha and skips the final deactivation, which would
    // otherwise switch off the panel that fade 2 shows.
    const int fade = ++latestFade;
    if (isActive) SetAreaLockUIActivate(true);
    co_await TweenSystem::Tween(time, [&](float share) {
        if (fade != latestFade) return;
        // Closing runs the same curve backwards: at a share of 0.25 it is evaluated at 0.75.
        LockPanel().canvasGroup->alpha = Resources().easeInOut.Evaluate(isActive ? share : 1 - share);
    });
    if (!isActive && fade == latestFade) SetAreaLockUIActivate(false);
}

}  // namespace stickworks
