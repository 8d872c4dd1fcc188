/*
 * Connects the saved ranking with its window, the name editor and the place on the HUD. After
 * loading, SetupRankingUI deals or loads the list and fills the rows. From then on UpdateRanking
 * renews the places and the player's money when the ranking event comes while the window is
 * hidden, and closing the window catches up on what was held back. A new name goes from the editor
 * to the player's row and out as an event.
 */
#include "ui/ranking/RankingUIManager.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"
#include "ui/frame/OpenCloseButton.h"
#include "ui/ranking/RankingDeal.h"
#include "ui/ranking/RankingViews.h"

namespace stickworks {
namespace {

std::vector<RankingData>& Ranking() {
    return BasicSaved().rankingDatas;
}

/// Null while the ranking has not been dealt.
RankingData* PlayerEntry() {
    const auto found = std::ranges::find_if(Ranking(), &RankingData::isPlayer);
    return found == Ranking().end() ? nullptr : &*found;
}

}  // namespace

void RankingUIManager::SetupEvent() {
    gameEvent->onUpdateRanking.Add(this, &RankingUIManager::UpdateRanking);
}

void RankingUIManager::SetupAfterLoadSaveData() {
    SetupRankingUI();
    UpdateRanking();
}

void RankingUIManager::SetupButtonListeners() {
    BindClick(*mainGameCanvasItems->rankingUIOpenButton->button, this, &RankingUIManager::OpenRankingWindow);
    BindClick(*View().closeButton->button, this, &RankingUIManager::CloseRankingWindow);
    // The window and the editor outlive the run, and so must not call into it once it is over.
    BindClick(*View().editNameButton, this, &RankingUIManager::OnOpenEditNameWindow);
    BindClick(*EditName().saveButton, this, &RankingUIManager::OnSaveEditNameWindow);
    BindClick(*EditName().cancelButton, this, &RankingUIManager::OnCancelEditNameWindow);
}

void RankingUIManager::RenewAllButtonsInteractive() {
    mainGameCanvasItems->rankingUIOpenButton->RenewButtonInteractable(true);
}

// The flag is ignored: either value leaves the window closed and the place on the HUD renewed.
void RankingUIManager::WindowForceActivate(bool /*isActive*/) {
    CloseRankingWindow();
}

RankingUI& RankingUIManager::View() const {
    return *mainGameCanvasItems->rankingUI;
}

EditNameUI& RankingUIManager::EditName() const {
    return *mainGameCanvasItems->editNameUI;
}

void RankingUIManager::SetupRankingUI() {
    RankingUI& window = View();
    window.OnSetupWindow();
    const int lifeTimeMoney = std::max(BasicSaved().lifeTimeMoney, 0);
    if (!RankingDeal::IsWhole(Ranking())) {
        // A list that has lost places or its player is dealt afresh; the player keeps the name that he chose.
        const RankingData* player = PlayerEntry();
        // The name is copied before the deal, because OnInit replaces the list that the pointer
        // leads into.
        const std::string name = player ? player->name : RankingDeal::PLAYER_NAME;
        const int initMoney = Dice().Integer(Resources().minInitMoney, Resources().maxInitMoney);
        window.OnInit(initMoney, lifeTimeMoney, name, GameStat::EnemyNames(), Ranking());
        Singleton::Instance().BasicSave();
    } else if (gameStat->offlineEarningInfo.offlineTotalTime > resetRankingPeriod && Saved().isTopped) {
        // The upper end is left out of the draw, so places 30 to 99 can come up. The player's
        // entry is not null here, as IsWhole has just found exactly one.
        const int targetRank = Dice().Integer(minRank, maxRank + 1);
        window.OnReset(targetRank, lifeTimeMoney, PlayerEntry()->name, GameStat::EnemyNames(), Ranking());
        Singleton::Instance().BasicSave();
    } else {
        window.OnLoad(Ranking());
    }
}

void RankingUIManager::UpdateRanking() {
    // While the window is open the rows stay as they are: OnSetText would renumber them without
    // moving them, and only OnOpen lays them out.
    if (View().Object().IsActiveSelf()) return;
    const bool isFirst = View().OnSetText(Ranking());
    // Written just once, when the player is first found at the top. SetupRankingUI asks for it
    // before it deals again after an absence.
    if (isFirst && !Saved().isTopped) {
        Saved().isTopped = true;
        Singleton::Instance().Save();
    }
    mainGameCanvasItems->rankingText->SetText(fmt::format(fmt::runtime(SetRankStr), View().playerRank));
}

void RankingUIManager::OpenRankingWindow() {
    View().OnOpen(Ranking());
}

void RankingUIManager::CloseRankingWindow() {
    OnCancelEditNameWindow();
    // The window has to be hidden first, or UpdateRanking would return at once.
    View().Object().SetActive(false);
    UpdateRanking();
}

void RankingUIManager::OnOpenEditNameWindow() {
    EditName().inputField->SetText("");
    EditName().preNameText->SetText(View().playerRankingContent->userNameText->GetText());
    EditName().Object().SetActive(true);
}

void RankingUIManager::OnSaveEditNameWindow() {
    std::string typed = EditName().inputField->GetText();
    const auto isSpace = [](char letter) { return letter == ' '; };
    typed.erase(typed.begin(), std::ranges::find_if_not(typed, isSpace));
    // The base of the reversed search lies just past the last letter that is not a space, so "
    // Ann " ends as "Ann". A name of nothing but spaces is already empty by now, and an empty name
    // leaves the editor open.
    typed.erase(std::ranges::find_if_not(typed | std::views::reverse, isSpace).base(), typed.end());
    const std::string name = View().playerRankingContent->FitName(typed);
    if (name.empty()) return;
    EditName().Object().SetActive(false);
    // OnOpen and OnSetText write no names, so the row has to take the new one here.
    View().playerRankingContent->SetName(name);
    gameEvent->onChangeUserName(name);
}

void RankingUIManager::OnCancelEditNameWindow() {
    EditName().Object().SetActive(false);
}

}  // namespace stickworks
