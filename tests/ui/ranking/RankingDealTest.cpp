/*
 * Checks the rankings that RankingDeal deals: 99 places, made up of 98 rivals and the player,
 * sorted by money. Init is given the top rival's money and Reset the place that the player must
 * get, and both draw on the fixture's names and dice. Most tests pass the result through
 * ExpectWholeAndOrdered before they look at single places.
 */
#include <limits>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "ui/ranking/RankingDeal.h"

namespace stickworks {
namespace {

using testing::Each;
using testing::Field;
using testing::Ge;

class RankingDealTest : public testing::Test {
protected:
    // More names than the 98 that a ranking needs, and no two alike.
    RankingDealTest() {
        for (int i = 0; i < 182; ++i) names.push_back(fmt::format("Rival{}", i));
    }

    /// Places from 1, and the steps between the neighbours above and below the player.
    static int PlayerPlace(const std::vector<RankingData>& ranking) {
        // Without a player this gives one more than the number of entries, which is no valid
        // place.
        return static_cast<int>(std::ranges::find_if(ranking, &RankingData::isPlayer) - ranking.begin()) + 1;
    }
    // A failed ASSERT here leaves only this helper, and the calling test goes on. Equal amounts
    // side by side count as sorted.
    static void ExpectWholeAndOrdered(const std::vector<RankingData>& ranking) {
        ASSERT_TRUE(RankingDeal::IsWhole(ranking));
        EXPECT_TRUE(std::ranges::is_sorted(ranking, std::greater(), &RankingData::money));
        std::set<std::string> seen;
        for (const RankingData& entry : ranking) EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
    }

    std::vector<std::string> names;
    // The fixed seed, in a fixture built anew for each test, gives every run the same draws.
    Random dice{7};
};

TEST_F(RankingDealTest, ANewGameStepsDownEvenlyFromTheTopRivalToThePlayer) {
    const auto ranking = RankingDeal::Init(9800000, 0, "YOU", names, dice);
    ExpectWholeAndOrdered(ranking);
    // The step is 9800000 / 98 = 100000, so the last rival, at index 97, has 100000 and the player
    // follows with 0.
    for (int place = 0; place < 98; ++place) EXPECT_EQ(ranking[place].money, 9800000 - 100000 * place) << place;
    EXPECT_EQ(ranking.back(), (RankingData{"YOU", 0, true}));
}

TEST_F(RankingDealTest, APlayerRicherThanTheNewRivalsIsRankedAmongThem) {
    const auto ranking = RankingDeal::Init(1000, 5000, "Me", names, dice);
    ExpectWholeAndOrdered(ranking);
    EXPECT_EQ(PlayerPlace(ranking), 1);
}

TEST_F(RankingDealTest, AReDealPutsThePlayerAtThePlaceThatItWasAskedFor) {
    struct Case {
        int targetRank;
        int lifeTimeMoney;
    };
    // Both ends and the middle of the table, then amounts where rounding down or the limit of an
    // int matters.
    for (const auto& [targetRank, money] : {Case{1, 500000},
                                            {30, 500000},
                                            {99, 500000},
                                            {50, 1},
                                            {2, std::numeric_limits<int>::max()},
                                            {60, 2000000000}}) {
        SCOPED_TRACE(fmt::format("place {} with {}", targetRank, money));
        const auto ranking = RankingDeal::Reset(targetRank, money, "Me", names, dice);
        ExpectWholeAndOrdered(ranking);
        EXPECT_EQ(PlayerPlace(ranking), targetRank);
        EXPECT_EQ(ranking[targetRank - 1], (RankingData{"Me", money, true}));
        // An amount that wrapped past the largest int would show up as negative.
        EXPECT_THAT(ranking, Each(Field(&RankingData::money, Ge(0))));
        if (targetRank > 1) {
            // From 1.5 to 3 times the player's money, but no more than an int holds.
            constexpr double MOST = std::numeric_limits<int>::max();
            // For 2000000000 both factors pass 2147483647, so the top rival must have that amount
            // or one less. The 1 allows for a fraction cut off on the way to int.
            EXPECT_GE(ranking.front().money, std::min(money * 1.5, MOST) - 1);
            EXPECT_LE(ranking.front().money, std::min(money * 3.0, MOST));
        } else {
            // With 500000 the step is (500000 - 50000) / 98 = 4591 in whole numbers, which leaves
            // the second place 495409.
            EXPECT_EQ(ranking[1].money, money - (money - money / 10) / 98);
        }
        // At place 99 the last entry is the player, and no rival stands below to be checked.
        if (targetRank < 99) {
            EXPECT_GE(ranking.back().money, money / 10 - 1);
        }
    }
}

TEST_F(RankingDealTest, NoRivalIsNamedTwiceAndEveryNameComesFromTheTable) {
    // Exactly as many names as rivals, so each has to be used once and a single repeat would leave
    // one out.
    names.resize(98);
    const auto ranking = RankingDeal::Reset(40, 1000000, "Me", names, dice);
    ExpectWholeAndOrdered(ranking);
    for (const RankingData& entry : ranking) {
        if (!entry.isPlayer) {
            EXPECT_THAT(names, testing::Contains(entry.name));
        }
    }
}

TEST_F(RankingDealTest, AStoredRankingIsOfUseOnlyWithEveryPlaceAndOnePlayer) {
    auto ranking = RankingDeal::Init(9800000, 0, "YOU", names, dice);
    EXPECT_TRUE(RankingDeal::IsWhole(ranking));
    ranking[3].isPlayer = true;
    EXPECT_FALSE(RankingDeal::IsWhole(ranking));
    // Undone first, so that the next check meets a ranking with no player instead of two.
    ranking[3].isPlayer = false;
    ranking.back().isPlayer = false;
    EXPECT_FALSE(RankingDeal::IsWhole(ranking));
    ranking.back().isPlayer = true;
    ranking.pop_back();
    EXPECT_FALSE(RankingDeal::IsWhole(ranking));
}

}  // namespace
}  // namespace stickworks
