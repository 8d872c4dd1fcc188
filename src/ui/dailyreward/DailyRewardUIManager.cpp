/*
 * Sets up the day views, listens for the claims they raise on the bus, and pays them. A click
 * travels from a view's button through the bus to a handler here, which must get a yes from
 * TakeDay before it pays. The saved claim marks and the saved streak length decide both what a
 * view shows and whether its claim is accepted.
 */
#include "ui/dailyreward/DailyRewardUIManager.h"

#include "engine/widgets/Text.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/dailyreward/DailyRewardViews.h"
#include "ui/frame/RewardPayment.h"
#include "ui/shop/ShopUI.h"

namespace stickworks {

void DailyRewardUIManager::SetupEvent() {
    gameEvent->onClickNormalDailyReward.Add(this, &DailyRewardUIManager::OnClickNormalDailyReward);
    gameEvent->onClickLargeDailyReward.Add(this, &DailyRewardUIManager::OnClickLargeDailyReward);
}

void DailyRewardUIManager::OtherSetup() {
    SetupDailyRewardUI();
}

void DailyRewardUIManager::SetupButtonListeners() {
    // The day views bind their own claims; the hub gives each its click.
    claimButtons.clear();
    for (IDailyRewardContent* content : View().dailyRewardContents) claimButtons.push_back(content->getButton);
}

DailyRewardUI& DailyRewardUIManager::View() const {
    return *mainGameCanvasItems->shopUI->dailyRewardUI;
}

void DailyRewardUIManager::SetupDailyRewardUI() {
    claims.clear();
    SaveData& save = Saved();
    int day = 0;
    for (IDailyRewardContent* content : View().dailyRewardContents) {
        // Numbered before OnInit, because a normal day uses its number to pick its reward.
        content->day = ++day;
        content->dayText->SetText(std::to_string(day));
        claims.push_back(content->OnInit(Resources().dailyRewardDataObject, *gameEvent));
        // Reaches the store with the next save.
        save.isGetDailyReward.Add(day, false);
        // With a streak of 3, days 1 to 3 count as reached and day 4 does not.
        content->OnSetGraphic(save.isGetDailyReward[day], day <= save.serialLoginDays);
    }
}

void DailyRewardUIManager::OnClickNormalDailyReward(IDailyRewardContent& content, const DailyRewardData& data) {
    if (!TakeDay(content)) return;
    GetDailyReward(content, data);
}

void DailyRewardUIManager::OnClickLargeDailyReward(IDailyRewardContent& content,
                                                   const std::vector<DailyRewardData>& datas) {
    // Taken once for the whole list: inside the loop, the second reward would find the day already
    // taken.
    if (!TakeDay(content)) return;
    for (const DailyRewardData& data : datas) GetDailyReward(content, data);
}

// Marked and saved before the payment, so that a second click of the same frame finds the day taken, and a kill
// during the payment cannot leave a day that pays again.
bool DailyRewardUIManager::TakeDay(IDailyRewardContent& content) {
    // A reference, so that the assignment below marks the entry in the save itself.
    bool& taken = Saved().isGetDailyReward[content.day];
    // Checks the streak as well as the mark, so the rule does not rest on the button being hidden.
    if (taken || content.day > Saved().serialLoginDays) return false;
    taken = true;
    Singleton::Instance().Save();
    content.OnSetGraphic(true, true);
    return true;
}

void DailyRewardUIManager::GetDailyReward(IDailyRewardContent& content, const DailyRewardData& data) {
    PayDailyReward(data.dailyRewardType, data.getNumbers, data.humanLevel, *gameEvent, *gameStat, *mainGameCanvasItems);
    if (data.dailyRewardType != RewardType::LoopDiamond) return;
    ShopUI& shop = *mainGameCanvasItems->shopUI;
    // The flight ends at the shop's own diamond icon if it has one, otherwise at the counter of
    // the main canvas.
    const Transform& counter = shop.loopDiamondIconTransform ? *shop.loopDiamondIconTransform
                                                             : mainGameCanvasItems->loopDiamondUIParent->GetTransform();
    SpawnGetDiamondEffect(data.getNumbers, shop.GetTransform(), content.GetTransform().Position(), counter.Position());
}

}  // namespace stickworks
