/*
 * Fills in one planet of the map from the loop count, the reward data and the save, and links its
 * two reward buttons to the bus. OnInit sets the starting look; the OnDisable methods later show a
 * reward as taken, through the same ShowReward.
 */
#include "game/world/Planet.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "game/data/LoopRewardInfos.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

// A reward can be pressed only between being reached and being taken.
void ShowReward(const CheckButtonSet& set, bool isReached, bool isTaken) {
    set.button->interactable = isReached && !isTaken;
    set.checkObject->SetActive(isTaken);
}

}  // namespace

// Each call adds click handlers, so a planet should get only one. They hold gameEvent by
// reference, which must outlive the clicks.
void Planet::OnInit(const GameStat& gameStat, GameEvent& gameEvent, int planetIndex) {
    mainCanvas->eventCamera = gameStat.subCamera;
    mapNumberText->SetText(std::to_string(planetIndex + 1));
    // With a loopCount of 2, the planets at 0, 1 and 2 are reached and the one at 3 is locked.
    const bool isReached = planetIndex <= gameStat.loopCount;
    const bool isHome = planetIndex == 0;
    lockObject->SetActive(!isReached);
    activeLineObject->SetActive(isReached && !isHome);
    nonActiveLineObject->SetActive(!isReached);

    const LoopRewardData& rewards = Resources().loopRewardData;
    diamondSet.button->Object().SetActive(!isHome);
    diamondSet.text->SetText(std::to_string(rewards.GetDiamondAmountFromCurrentLoopCount(planetIndex)));
    diamondSet.button->onClick.Add([this, &gameEvent] { gameEvent.onClickRewardButton(*this); });
    ShowReward(diamondSet, isReached, Saved().planetRewardConditions[planetIndex]);

    const ALoopRewardInfo* second = isHome ? nullptr : rewards.SecondRewardOf(planetIndex);
    skinSet.button->Object().SetActive(second != nullptr);
    // Without a second reward its button stays hidden, and gets neither content nor handler.
    if (!second) return;
    second->SetInformation(*skinSet.icon, *skinSet.text);
    skinSet.button->onClick.Add([this, &gameEvent] { gameEvent.onClickRewardSkinButton(*this); });
    ShowReward(skinSet, isReached, Saved().planetRewardSkinConditions[planetIndex + 1]);
}

void Planet::OnDisableRewardButton() {
    ShowReward(diamondSet, true, true);
}

void Planet::OnDisableRewardSkinButton() {
    ShowReward(skinSet, true, true);
}

}  // namespace stickworks
