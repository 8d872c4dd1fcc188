/*
 * Keeps the machine upgrade cards in step with the game. Game events and prepared reward ads lead
 * to RenewAllButtonsInteractive, which rewrites each card's price, level and availability from its
 * upgrade status, while a click on a card is passed on as an event carrying that status. Locks are
 * handled apart from this: all are set again after a save is loaded, then lifted for kinds with an
 * open generator, and later lifted as further generators unlock.
 */
#include "ui/upgrades/UpgradeButtonManager.h"

#include "engine/widgets/Text.h"
#include "framework/ecs/EntityManager.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/AreaInfo.h"
#include "services/AdMediationManager.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/UISystem.h"
#include "ui/upgrades/UpgradeViews.h"

namespace stickworks {

void UpgradeButtonManager::SetupEvent() {
    constexpr auto RENEW = &UpgradeButtonManager::RenewAllButtonsInteractive;
    gameEvent->onChangeCurrentScrew.Add(this, RENEW);
    gameEvent->onMachineUpgrade.Add(this, RENEW);
    gameEvent->onGeneratorUnlock.Add([this](ObjectLockComponent& lock) {
        // The lock is lifted before the refresh, because a card that is still locked keeps its
        // main elements inactive when redrawn.
        UnlockMachineButton(lock);
        RenewAllButtonsInteractive();
    });
    gameEvent->onAreaUnlock.Add(this, &UpgradeButtonManager::OnAreaUnlock);
    gameEvent->onPlayRewardAdComplete.Add(this, RENEW);
    Listen(AdMediationManager::Instance().onRewardAdPrepared, this, RENEW);
}

void UpgradeButtonManager::OtherSetup() {
    mainGameCanvasItems->machineUpgradeButtonParent->SetActive(Saved().machineUpgradable);
}

void UpgradeButtonManager::SetupAfterLoadSaveData() {
    // The cards outlive the run, and every planet starts with its machines locked.
    for (const auto& [kind, card] : View().machineUpgradeButtons.elementList) card->SetLocked(true);
    entityManager->Foreach<ObjectLockComponentGroup>([this](ObjectLockComponentGroup& record) {
        // An open sub-lock does not unlock a card here.
        if (!record.data1->locked && !record.data1->thisIsSubLockObject) UnlockMachineButton(*record.data1);
    });
}

void UpgradeButtonManager::SetupButtonListeners() {
    UseButton(*mainGameCanvasItems->machineUpgradeWindowButton->button);
    UseButton(*View().closeButton->button);
    for (const auto& [kind, card] : View().machineUpgradeButtons.elementList) {
        // The status is looked up once, at binding, so the pointer must stay valid for as long as
        // the click is bound.
        BindClick(*card->button, [this, status = gameStat->GetUpgradeStatus(*kind)] {
            gameEvent->onMachineUpgradeButtonPushed(*status);
        });
    }
}

void UpgradeButtonManager::RenewAllButtonsInteractive() {
    AButton& opener = *mainGameCanvasItems->machineUpgradeWindowButton;
    opener.RenewButtonInteractable(!opener.IsForced());
    for (const auto& [kind, card] : View().machineUpgradeButtons.elementList) {
        const UpgradeStatus& status = *gameStat->GetUpgradeStatus(*kind);
        card->RenewMoneyText(status.require);
        card->levelText->SetText(std::to_string(status.level));
        card->RenewButtonInteractable(
            UISystem::IsViewedMoneyGreaterThanViewedRequire(gameStat->currentScrew, status.require));
    }
}

void UpgradeButtonManager::WindowForceActivate(bool isActive) {
    if (!isActive) View().closeButton->WindowActivate(false);
}

MachineUpgradesUI& UpgradeButtonManager::View() const {
    return *mainGameCanvasItems->machineUpgradesUI;
}

void UpgradeButtonManager::OnAreaUnlock(AreaInfo& area) {
    // The area is matched by name, and once the flag is set, later unlocks return early without
    // writing the save again.
    if (Saved().machineUpgradable || area.areaName != Resources().machineUpgradeUnlockAreaName) return;
    Saved().machineUpgradable = true;
    Singleton::Instance().Save();
}

void UpgradeButtonManager::UnlockMachineButton(const ObjectLockComponent& lock) {
    const auto* generator = lock.owner->GetComponent<PowerGeneratorComponent>();
    // Locks on things other than generators are passed over, and so are generator kinds that have
    // no card.
    if (!generator) return;
    if (auto* card = View().machineUpgradeButtons.ValueOr(generator->generatorType, nullptr)) card->SetLocked(false);
}

}  // namespace stickworks
