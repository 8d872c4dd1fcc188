/*
 * Fills the views of the log-in days and turns a click on a claim button into an event on the bus.
 * OnInit shows the rewards and binds the button; OnSetGraphic then sets the view's state from two
 * flags.
 */
#include "ui/dailyreward/DailyRewardViews.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"
#include "game/state/ShortAmount.h"

namespace stickworks {

void DailyRewardContentObject::Show(const DailyRewardData& data) const {
    rewardIcon->sprite = data.rewardIcon;
    amountText->SetText("+" + ShortAmount(data.getNumbers));
}

void IDailyRewardContent::OnSetGraphic(bool isGetReward, bool elapsedDay) {
    // Exactly one of the three objects is active. A claimed day shows nonActiveObject whatever
    // elapsedDay says; an unclaimed one shows the button if reached, else activeObject.
    getButton->Object().SetActive(elapsedDay && !isGetReward);
    nonActiveObject->SetActive(isGetReward);
    activeObject->SetActive(!isGetReward && !elapsedDay);
    ShowCheckMarks(isGetReward);
}

Connection NormalDailyRewardContent::OnInit(const DailyRewardDataObject& dailyRewardDataObject, GameEvent& gameEvent) {
    const auto& rewards = dailyRewardDataObject.normalDailyRewardDatas;
    // Days count from 1: with 6 rewards, day 6 reads index 5, while day 7 hides icon and amount
    // and gets an empty binding.
    dailyRewardContentObject.rewardIcon->Object().SetActive(CountOf(rewards) >= day);
    dailyRewardContentObject.amountText->Object().SetActive(CountOf(rewards) >= day);
    if (CountOf(rewards) < day) return {};
    const DailyRewardData& reward = rewards[day - 1];
    dailyRewardContentObject.Show(reward);
    // The handler keeps references to the reward and the bus, so both must outlive the binding.
    return getButton->onClick.Connect(
        [this, &gameEvent, &reward] { gameEvent.onClickNormalDailyReward(*this, reward); });
}

void NormalDailyRewardContent::ShowCheckMarks(bool isGetReward) {
    checkMarkObject->SetActive(isGetReward);
}

Connection LargeDailyRewardContent::OnInit(const DailyRewardDataObject& dailyRewardDataObject, GameEvent& gameEvent) {
    const auto& rewards = dailyRewardDataObject.largeDailyRewardDatas;
    // Stops at the shorter list, but the claim below still passes on all the rewards.
    for (std::size_t index = 0; index < dailyRewardContentObjects.size() && index < rewards.size(); ++index) {
        dailyRewardContentObjects[index].Show(rewards[index]);
    }
    return getButton->onClick.Connect(
        [this, &gameEvent, &rewards] { gameEvent.onClickLargeDailyReward(*this, rewards); });
}

void LargeDailyRewardContent::ShowCheckMarks(bool isGetReward) {
    for (SceneObject* mark : checkMarkObjects) mark->SetActive(isGetReward);
}

}  // namespace stickworks
