/*
 * Swaps the HUD for the planet map and pays two rewards for a planet, each marked in the save so
 * that it is given once. Clicks on planets arrive over the event bus: the diamond reward opens a
 * window and remembers its planet until TakeDiamonds runs, while the second reward goes straight
 * to an ad. The badge on the map button follows the diamond marks, so it is renewed after loading
 * and after a payment.
 */
#include "ui/loop/MapUIManager.h"

#include <fmt/format.h>

#include "engine/widgets/Text.h"
#include "game/data/LoopRewardInfos.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/StageMap.h"
#include "services/AdMediationManager.h"
#include "ui/AllCanvases.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/loop/MapViews.h"

namespace stickworks {
namespace {

constexpr int AD_FACTOR = 2;

int DiamondsOf(int planetIndex) {
    return Resources().loopRewardData.GetDiamondAmountFromCurrentLoopCount(planetIndex);
}

}  // namespace

void MapUIManager::SetupEvent() {
    gameEvent->onClickRewardButton.Add(this, &MapUIManager::OpenDiamondReward);
    gameEvent->onClickRewardSkinButton.Add(this, &MapUIManager::OfferSecondReward);
}

void MapUIManager::SetupAfterLoadSaveData() {
    RenewBadge();
}

void MapUIManager::SetupButtonListeners() {
    BindClick(*mainGameCanvasItems->mapButton->button, [this] {
        if (gameStat->playable) ShowMap(true);
    });
    BindClick(*allCanvases->returnGameUI->returnButton, [this] {
        ShowMap(false);
        // The HUD's animators start over in their first state when it is shown again: a boost in progress would
        // show the idle button under its countdown.
        gameEvent->onSetGraphicBoostButton(AdMediationManager::Instance().IsRewardedAdReady());
        gameEvent->onAreaChangeEnd(*gameStat->currentArea);
    });
    BindClick(*allCanvases->loopRewardUI->closeButton, [this] { TakeDiamonds(1); });
    BindClick(*allCanvases->loopRewardUI->adButton,
              [this] { gameEvent->onPlayRewardAd([this] { TakeDiamonds(AD_FACTOR); }, RewardAdsType::Loop_Gem); });
    for (const Planet* planet : gameStat->stageMap->planets) {
        UseButton(*planet->diamondSet.button);
        UseButton(*planet->skinSet.button);
    }
}

void MapUIManager::RenewAllButtonsInteractive() {
    MapButton& view = *mainGameCanvasItems->mapButton;
    view.RenewButtonInteractable(true);
    // This only hides the button; it does not show it again when loopCount rises.
    if (gameStat->loopCount <= 0) view.Object().SetActive(false);
}

void MapUIManager::ShowMap(bool isMap) {
    gameEvent->onChangeGameState(isMap);
    mainGameCanvasItems->Object().SetActive(!isMap);
    allCanvases->returnGameUI->Object().SetActive(isMap);
    gameStat->stageMap->OnSetHuman(isMap);
    gameStat->stageMap->Object().SetActive(isMap);
}

void MapUIManager::RenewBadge() {
    bool isWaiting = false;
    // Entry 0 is not looked at: a loopCount of 2 checks entries 1 and 2, so the list must reach as
    // far as loopCount itself.
    for (int index = 1; index <= gameStat->loopCount; ++index) isWaiting |= !Saved().planetRewardConditions[index];
    mainGameCanvasItems->mapButton->exclamationIconParent->SetActive(isWaiting);
}

void MapUIManager::OpenDiamondReward(Planet& planet) {
    rewardingPlanet = &planet;
    LoopRewardUI& window = *allCanvases->loopRewardUI;
    window.amountText->SetText(fmt::format("x{}", DiamondsOf(gameStat->stageMap->GetPlanetIndex(planet))));
    window.Object().SetActive(true);
}

void MapUIManager::TakeDiamonds(int factor) {
    // Emptied before anything is paid, so that a second call, as from an ad that ends after the
    // close button has already paid, finds no planet and returns.
    Planet* planet = std::exchange(rewardingPlanet, nullptr);
    if (!planet) return;
    const int index = gameStat->stageMap->GetPlanetIndex(*planet);
    // Multiplied as a double, because an int could overflow before it is capped: 1,500,000,000
    // doubled is already too much for one.
    const int amount = SaturateToInt(static_cast<double>(DiamondsOf(index)) * factor);
    // First, so that the one write which saves the diamonds also marks them as taken.
    Saved().planetRewardConditions[index] = true;
    gameEvent->onGetLoopDiamond(amount, false);

    const ReturnGameUI& overlay = *allCanvases->returnGameUI;
    SpawnGetDiamondEffect(amount, overlay.GetTransform(), overlay.GetTransform().Position(),
                          overlay.iconTransform->Position());
    allCanvases->loopRewardUI->Object().SetActive(false);
    planet->OnDisableRewardButton();
    RenewBadge();
}

void MapUIManager::OfferSecondReward(Planet& planet) {
    // Nothing is marked until the ad calls this back. The planet is captured by reference, so it
    // must still exist by then.
    const auto reward = [this, &planet] {
        const int index = gameStat->stageMap->GetPlanetIndex(planet);
        // Sets the mark and reads the old one in a single step, so a repeated callback gives
        // nothing.
        if (std::exchange(Saved().planetRewardSkinConditions[index + 1], true)) return;
        if (const ALoopRewardInfo* second = Resources().loopRewardData.SecondRewardOf(index)) {
            second->GetReward(*gameStat, *gameEvent);
        }
        planet.OnDisableRewardSkinButton();
        Singleton::Instance().Save();
    };
    gameEvent->onPlayRewardAd(reward, RewardAdsType::Loop_Skin);
}

}  // namespace stickworks
