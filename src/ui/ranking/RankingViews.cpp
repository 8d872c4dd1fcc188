/*
 * Fills and places the rows of the ranking window from a list that is already in order. OnLoad
 * writes whole rows, OnSetText renews only what a change of money can alter, and OnOpen moves the
 * rows to their places and scrolls to the player. All three walk the list in the same way: the
 * player's entry goes to his own row, and the nth rival goes to the nth rival row.
 */
#include "ui/ranking/RankingViews.h"

#include "engine/Engine.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Utf8.h"
#include "game/state/ShortAmount.h"
#include "ui/ranking/RankingDeal.h"

namespace stickworks {

void RankingContent::SetDetails(int rank, const std::string& name, int money) {
    SetRanking(rank);
    SetName(name);
    SetMoney(money);
}

void RankingContent::SetRanking(int rank) {
    // A gain of money moves the player past a few rows at most: the others keep their text.
    if (rank == shownRank) return;
    shownRank = rank;
    rankingNumberText->SetText(fmt::format(fmt::runtime(setIntString), rank));
}

void RankingContent::SetName(const std::string& name) {
    userNameText->SetText(name);
}

void RankingContent::SetMoney(int money) {
    moneyText->SetText(ShortAmount(money));
}

// Measures at the smallest size that the text may shrink to, or at its set size if it has no
// minimum, and drops letters from the end until the rest fits. Working on decoded letters keeps
// one of several bytes from being cut in two. The result is empty if not even one letter fits.
std::string RankingContent::FitName(const std::string& name) const {
    TextFormat line = userNameText->format;
    line.fontSize = line.minFontSize > 0 ? line.minFontSize : line.fontSize;
    const float room = userNameText->GetWidget().LocalRect().Size().x;
    std::u32string letters = DecodeUtf8(name);
    const auto width = [&] { return LayOutText(Font::Main(), EncodeUtf8(letters), line, {}).bounds.Size().x; };
    while (!letters.empty() && width() > room) letters.pop_back();
    return EncodeUtf8(letters);
}

void RankingUI::OnSetupWindow() {
    const float places = ResourcesData::RANKING_PLACES;
    // Each of the 99 rows has a gap above it, and the last has one below as well: a space of 10
    // and rows of 130 give 1000 + 12870 = 13870.
    contentRootTransform->SetSize({contentRootTransform->Size().x, space * (places + 1) + contentHeight * places});
}

void RankingUI::OnInit(int initMoney, int lifeTimeMoney, const std::string& playerName,
                       const std::vector<std::string>& nameArray, std::vector<RankingData>& rankingDatas) {
    rankingDatas = RankingDeal::Init(initMoney, lifeTimeMoney, playerName, nameArray, Dice());
    OnLoad(rankingDatas);
}

void RankingUI::OnLoad(const std::vector<RankingData>& rankingDatas) {
    std::size_t rival = 0;
    for (int position = 1; const RankingData& entry : rankingDatas) {
        if (entry.isPlayer) {
            playerRank = position;
            playerRankingContent->SetDetails(position, entry.name, entry.money);
        } else if (rival < enemyRankingContents.size()) {
            // An entry beyond the last rival row is not shown, but it still counts as a place.
            enemyRankingContents[rival++]->SetDetails(position, entry.name, entry.money);
        }
        ++position;
    }
}

void RankingUI::OnReset(int targetRank, int lifeTimeMoney, const std::string& playerName,
                        const std::vector<std::string>& nameArray, std::vector<RankingData>& rankingDatas) {
    rankingDatas = RankingDeal::Reset(targetRank, lifeTimeMoney, playerName, nameArray, Dice());
    OnLoad(rankingDatas);
}

bool RankingUI::OnSetText(const std::vector<RankingData>& rankingDatas) {
    std::size_t rival = 0;
    for (int position = 1; const RankingData& entry : rankingDatas) {
        if (entry.isPlayer) {
            playerRank = position;
            playerRankingContent->SetRanking(position);
            playerRankingContent->SetMoney(entry.money);
        } else if (rival < enemyRankingContents.size()) {
            // The rival's name and money stay as OnLoad wrote them, which is right only while the
            // rivals keep their order among themselves.
            enemyRankingContents[rival++]->SetRanking(position);
        }
        ++position;
    }
    return playerRank == 1;
}

void RankingUI::OnOpen(const std::vector<RankingData>& rankingDatas) {
    std::size_t rival = 0;
    for (int row = 0; const RankingData& entry : rankingDatas) {
        RankingContent* content = entry.isPlayer                        ? playerRankingContent
                                  : rival < enemyRankingContents.size() ? enemyRankingContents[rival++]
                                                                        : nullptr;
        if (!content) continue;
        if (entry.isPlayer) playerRank = row + 1;
        // This is the middle of the row: with a space of 10 and a height of 130, the first row
        // lies at -75 and the second at -215.
        const float y = -space - contentHeight * 0.5f - static_cast<float>(row) * (contentHeight + space);
        content->Object().Get<Widget>()->SetAnchoredPosition({0, y});
        ++row;
    }
    Object().SetActive(true);
    ChangeScrollPosition();
}

void RankingUI::ChangeScrollPosition() {
    const float lastPlace = ResourcesData::RANKING_PLACES;
    // Place 99 gives 0 and place 50 gives 49 / 95, about 0.52. Places 1 to 4 come to 1 or more and
    // are held at 1. OnOpen renews playerRank before it gets here.
    scrollRect->SetNormalizedPosition(Clamp01((lastPlace - static_cast<float>(playerRank)) / (lastPlace - 4)));
}

}  // namespace stickworks
