/*
 * Plays the game through its ranking window and checks the stored list of 99 places, the labels
 * drawn from it, and the deals that replace it. Most tests prepare a record, start the game, raise
 * money through the event bus or tap buttons, then read the list back. The static helpers read the
 * live saved list, so their answers change as the game runs, and a test that compares across a
 * change or a restart takes a copy first.
 */
#include "engine/localization/Localization.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Utf8.h"
#include "play/days/DaysTest.h"
#include "ui/ranking/RankingDeal.h"
#include "ui/ranking/RankingViews.h"

namespace stickworks {
namespace {

class RankingTest : public DaysTest {
protected:
    static const std::vector<RankingData>& Ranking() { return BasicSaved().rankingDatas; }
    static const RankingData& Player() { return *std::ranges::find_if(Ranking(), &RankingData::isPlayer); }
    // Places count from 1, so the entry at index 0 is place 1.
    static int PlayerPlace() {
        return static_cast<int>(std::ranges::find_if(Ranking(), &RankingData::isPlayer) - Ranking().begin()) + 1;
    }
    /// A whole ranking, with the player at the place given.
    static std::vector<RankingData> Stored(int playerPlace, const std::string& name = "Champ") {
        // Money falls by 100000 a place, from 9900000 at place 1 to 100000 at place 99. A
        // playerPlace of 0 matches no place and gives a list without a player.
        std::vector<RankingData> ranking;
        for (int place = 1; place <= 99; ++place) {
            ranking.push_back({fmt::format("R{}", place), 100000 * (100 - place), place == playerPlace});
            if (place == playerPlace) ranking.back().name = name;
        }
        return ranking;
    }
    void OpenRanking() {
        Tap("rankingUIOpenButton");
        Wait(0.5);
    }
    // The ranking window must already be open, since the edit button is tapped straight away.
    void Rename(const std::string& name) {
        Tap("editNameButton");
        Wait(0.3);
        Type(name);
        Tap("saveButton");
        Wait(0.3);
    }
};

TEST_F(RankingTest, AFirstStartDealsTheRankingAndThePlayerClimbsAsHeEarns) {
    StartFromSave();
    ASSERT_TRUE(RankingDeal::IsWhole(Ranking()));
    EXPECT_EQ(Ranking().back(), (RankingData{"YOU", 1000, true}));
    EXPECT_EQ(TextOf("rankingText"), "#99");

    // Index 97 is place 98. The player already has 1000, so earning that rival's whole sum puts
    // him 1000 ahead of it.
    Bus().onGetMoney(Ranking()[97].money, {});
    EXPECT_EQ(TextOf("rankingText"), "#98");
    OpenRanking();
    // The label keeps its old place while the window is open and catches up when it closes.
    Bus().onGetMoney(Ranking()[80].money, {});
    EXPECT_EQ(TextOf("rankingText"), "#98") << "the window is open";
    Tap("rankingCloseButton");
    EXPECT_EQ(TextOf("rankingText"), fmt::format("#{}", PlayerPlace()));
    EXPECT_LE(PlayerPlace(), 81);
    EXPECT_FALSE(Saved().isTopped);

    Bus().onGetMoney(Ranking()[0].money, {});
    EXPECT_EQ(TextOf("rankingText"), "#1");
    EXPECT_TRUE(Saved().isTopped);
    OpenRanking();
    EXPECT_EQ(TextOf("playerRankingContent/rankingNumberText"), "1");

    // A copy, because Ranking() refers to the live record, which the restart replaces.
    const std::vector<RankingData> dealt = Ranking();
    Kill();
    Play();
    EXPECT_EQ(Ranking(), dealt);
}

TEST_F(RankingTest, RivalsOfEqualMoneyKeepTheirOrderAndThePlayerPassesThemOnlyWithMore) {
    basicSave.rankingDatas = Stored(99);
    for (RankingData& entry : basicSave.rankingDatas) entry.money = entry.isPlayer ? 1000 : 500000;
    basicSave.lifeTimeMoney = 1000;
    StartFromSave();
    // The player is left out, so his own climb cannot change this list; only rivals swapping
    // places can.
    const auto rivals = [] {
        std::vector<std::string> names;
        for (const RankingData& entry : Ranking()) {
            if (!entry.isPlayer) names.push_back(entry.name);
        }
        return names;
    };
    const std::vector<std::string> dealt = rivals();

    // 1000 + 499000 makes exactly 500000, a tie with all 98 rivals. The single coin that follows
    // breaks it and lifts him from 99 to 1 at once.
    Bus().onGetMoney(500000 - 1000, {});
    ASSERT_EQ(Player().money, 500000);
    EXPECT_EQ(PlayerPlace(), 99) << "level with them, he stays behind them";
    EXPECT_EQ(rivals(), dealt);
    Bus().onGetMoney(1, {});
    EXPECT_EQ(PlayerPlace(), 1);
    EXPECT_EQ(rivals(), dealt);
    OpenRanking();
    EXPECT_EQ(TextOf("playerRankingContent/rankingNumberText"), "1");
    EXPECT_EQ(TextOf("enemyRankingContent0/rankingNumberText"), "2") << "each rival that he passed is a place down";
    EXPECT_EQ(TextOf("enemyRankingContent97/rankingNumberText"), "99");
}

TEST_F(RankingTest, AStoredRankingThatHasLostPlacesOrItsPlayerIsDealtAfresh) {
    std::vector<RankingData> noPlayer = Stored(0);
    std::vector<RankingData> twoPlayers = Stored(5);
    // Index 9 is R10, flagged beside Champ at place 5. The new deal is expected to keep the name
    // of the first one flagged.
    twoPlayers[9].isPlayer = true;
    std::vector<RankingData> short_ = Stored(2);
    short_.resize(40);
    struct Case {
        std::vector<RankingData> stored;
        std::string name;
    };
    for (const auto& [stored, name] : {Case{noPlayer, "YOU"}, {twoPlayers, "Champ"}, {short_, "Champ"}}) {
        basicSave.rankingDatas = stored;
        StartFromSave();
        ASSERT_TRUE(RankingDeal::IsWhole(Ranking()));
        EXPECT_EQ(Player().name, name);
        // The old standing is not carried over: Champ had 9500000 at place 5.
        EXPECT_EQ(Player().money, 1000);
        Kill();
    }
}

TEST_F(RankingTest, AnAbsenceOfHoursDealsTheRankingAgainOnceThePlayerHasBeenFirst) {
    struct Case {
        bool isTopped;
        double secondsAway;
        bool dealsAgain;
    };
    for (const auto& [isTopped, secondsAway, dealsAgain] :
         {Case{false, 7200, false}, {true, 1700, false}, {true, 7200, true}}) {
        SCOPED_TRACE(fmt::format("topped {} away {}", isTopped, secondsAway));
        // The first start counts the time away from a record that has never been opened.
        StartFromSave();
        BasicSaved().rankingDatas = Stored(1);
        // Far from the 9900000 of the stored entry, so the player's money tells whether a new deal
        // was made.
        BasicSaved().lifeTimeMoney = 2000000000;
        Saved().isTopped = isTopped;
        Singleton::Instance().Save();
        PlayLater(secondsAway);
        EXPECT_EQ(Ranking() != Stored(1), dealsAgain);
        EXPECT_EQ(Player(), (RankingData{"Champ", dealsAgain ? 2000000000 : 9900000, true}));
        if (dealsAgain) {
            EXPECT_GE(PlayerPlace(), 30);
            EXPECT_TRUE(std::ranges::is_sorted(Ranking(), std::greater(), &RankingData::money));
        }
        EXPECT_TRUE(Saved().isTopped) << "the player is first, or has been";
        Kill();
    }
}

TEST_F(RankingTest, ThePlayerRenamesHimselfInEitherLanguageAndOnceAfterAFlight) {
    StartFromSave();
    OpenRanking();
    Tap("editNameButton");
    Tap("saveButton");
    EXPECT_TRUE(IsActive("editNameUI")) << "an empty name is no name";
    Tap("cancelButton");
    EXPECT_FALSE(IsActive("editNameUI"));

    Engine::Current().localization.Select(1);
    Tap("editNameButton");
    EXPECT_EQ(TextOf("editNameUI/card/ribbon/title"), "あなたの名前");
    // Eleven letters after a leading space. The stored name must start at the first letter and
    // lose at least one from the end.
    Type(" はなこちゃん工房長です");
    Tap("saveButton");
    const std::string name = Player().name;
    EXPECT_EQ(TextOf("playerRankingContent/userNameText"), name);
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(std::string("はなこちゃん工房長です").starts_with(name)) << name;
    EXPECT_LT(DecodeUtf8(name).size(), 11u) << "cut to what its row shows";
    // Each of these letters takes several bytes, and a cut inside one would not survive the round
    // trip.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(name)), name);

    Kill();
    Play();
    EXPECT_EQ(Player().name, name);
    FlyToTheNextPlanet();
    // Counted after the flight, so a save that was handled twice would show as 2.
    int renames = 0;
    Bus().onChangeUserName.Add([&] { ++renames; });
    OpenRanking();
    Rename("Hanako");
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(Player().name, "Hanako");
}

TEST_F(RankingTest, EveryRivalNameCanBeWrittenAndFitsItsRow) {
    StartFromSave();
    const auto& names = GameStat::EnemyNames();
    EXPECT_EQ(names.size(), 182u);
    OpenRanking();
    const RankingContent& row = *Items().rankingUI->enemyRankingContents.front();
    for (const std::string& name : names) {
        for (const char32_t letter : DecodeUtf8(name)) EXPECT_TRUE(Font::Main().Has(letter)) << name;
        // A name that comes back unchanged did not have to be shortened for the row.
        EXPECT_EQ(row.FitName(name), name);
    }
}

}  // namespace
}  // namespace stickworks
