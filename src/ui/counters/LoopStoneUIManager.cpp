/*
 * Writes the loop diamond balance into every counter and controls when the HUD's counter appears.
 * The saved flag isUnlock_LoopDiamond decides how that counter is placed, and the first rocket
 * launch sets it.
 */
#include "ui/counters/LoopStoneUIManager.h"

#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/AllCanvases.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/Motion.h"

namespace stickworks {

void LoopStoneUIManager::SetupEvent() {
    gameEvent->onFireRocket.Add(this, &LoopStoneUIManager::UnlockLoopDiamond);
    gameEvent->onChangeCurrentLoopDiamond.Add([this](int amount) {
        // Only a gain plays the animation; spending just changes the number. Changes outside play
        // are skipped here.
        if (gameStat->playable) RenewLoopDiamondText(amount > 0);
    });
    gameEvent->onHumanLevelUpgraded.Add([this] { RenewLoopDiamondText(false); });
    gameEvent->onChangeGameState.Add([this](bool isMap) {
        if (!isMap) LoopDiamondUIActivate();
    });
}

void LoopStoneUIManager::LoopDiamondUIActivate() {
    PlaceCounter(*mainGameCanvasItems->loopDiamondUIParent, Saved().currencyUnlockInfo.isUnlock_LoopDiamond);
    RenewLoopDiamondText(false);
}

void LoopStoneUIManager::UnlockLoopDiamond() {
    // The exchange sets the flag and returns its old value, so only the first launch goes on to
    // save and play "Appear".
    if (std::exchange(Saved().currencyUnlockInfo.isUnlock_LoopDiamond, true)) return;
    Singleton::Instance().Save();
    PlayOnce(*mainGameCanvasItems->loopDiamondUIAnimator, "Appear");
}

void LoopStoneUIManager::RenewLoopDiamondText(bool onGet) {
    for (const DiamondCounter& counter : allCanvases->diamondCounters) {
        counter.amountText->SetText(std::to_string(gameStat->loopDiamond));
        // Every text is renewed, but the animation is left to counters whose text is live.
        if (onGet && counter.amountText->IsLive()) PlayOnce(*counter.animator, "GetDiamond");
    }
}

}  // namespace stickworks
