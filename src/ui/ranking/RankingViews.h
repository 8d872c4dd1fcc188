#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/ResourcesData.h"
#include "game/save/BasicSaveData.h"
#include "ui/frame/AButton.h"

namespace stickworks {

class OpenCloseButton;
class ScrollView;
class Text;
class TextInput;

/// One row of the ranking: a place, a name and an amount.
class RankingContent : public Attachment {
public:
    Transform* contentTransform = nullptr;
    Text* rankingNumberText = nullptr;
    Text* userNameText = nullptr;
    Text* moneyText = nullptr;
    /// The player's own row.
    bool isPlayer = false;
    std::string setIntString = "{0}";
    /// The place that the row shows; 0 before the first.
    int shownRank = 0;

    void SetDetails(int rank, const std::string& name, int money);
    void SetRanking(int rank);
    void SetName(const std::string& name);
    void SetMoney(int money);
    /// As much of the name as the row can show, cut between letters.
    std::string FitName(const std::string& name) const;
};

/// The ranking window: the player's row and a row for each rival, in a list that scrolls. The rows follow the order of
/// the ranking that they are given; the rivals' rows keep to the order in which they were dealt.
class RankingUI : public Attachment {
public:
    RankingContent* playerRankingContent = nullptr;
    std::array<RankingContent*, ResourcesData::RANKING_RIVALS> enemyRankingContents{};
    Widget* contentRootTransform = nullptr;
    OpenCloseButton* closeButton = nullptr;
    Button* editNameButton = nullptr;
    ScrollView* scrollRect = nullptr;
    float contentHeight = 130;
    /// Counted from 1.
    int playerRank = ResourcesData::RANKING_PLACES;
    /// Between the rows, and above the first.
    float space = 0;

    void OnSetupWindow();
    /// Deals a new ranking into the list, and shows it.
    void OnInit(int initMoney, int lifeTimeMoney, const std::string& playerName,
                const std::vector<std::string>& nameArray, std::vector<RankingData>& rankingDatas);
    void OnLoad(const std::vector<RankingData>& rankingDatas);
    void OnReset(int targetRank, int lifeTimeMoney, const std::string& playerName,
                 const std::vector<std::string>& nameArray, std::vector<RankingData>& rankingDatas);
    /// Renews the places and the player's money. Answers whether the player is first.
    bool OnSetText(const std::vector<RankingData>& rankingDatas);
    /// Lays the rows out in the order of the ranking.
    void OnOpen(const std::vector<RankingData>& rankingDatas);
    /// Brings the player's row into view.
    void ChangeScrollPosition();
};

/// The little window in which the player renames himself.
struct EditNameUI : Attachment {
    Button* saveButton = nullptr;
    Button* cancelButton = nullptr;
    TextInput* inputField = nullptr;
    /// The name as it is.
    Text* preNameText = nullptr;
};

/// The HUD button with the player's place on it.
class RankingOpenButton : public AButton {
public:
    Text* rankingText = nullptr;
};

}  // namespace stickworks
