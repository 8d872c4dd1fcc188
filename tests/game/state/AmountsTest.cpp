/*
 * Checks the amounts a player reads and pays: their short spelling, a payment that goes by that
 * spelling, and upgrade prices built up level by level.
 */
#include <climits>

#include <gtest/gtest.h>

#include "game/data/UpgradeInfo.h"
#include "game/state/ShortAmount.h"
#include "game/state/UpgradeStatus.h"

namespace stickworks {
namespace {

TEST(ShortAmount, RoundsHalvesToEven) {
    const std::pair<int, const char*> cases[] = {
        {-5, "-5"},     {999, "999"},        {1049, "1.0K"},    {1250, "1.2K"},
        {1350, "1.4K"}, {999999, "1000.0K"}, {1000000, "1.0M"}, {INT_MAX, "2147.5M"},
    };
    // The unit is chosen before rounding, so 999999 stays in thousands and reads 1000.0K.
    for (const auto& [amount, text] : cases) EXPECT_EQ(ShortAmount(amount), text);
    EXPECT_EQ(ShortAmount(3.f), "3");
    EXPECT_EQ(ShortAmount(12.346f), "12.35");
    // Here the rounding to two places counts first: it gives 1000, which is then shortened.
    EXPECT_EQ(ShortAmount(999.999f), "1.0K");
}

TEST(Pay, TakesAllOfABalanceThatOnlyReadsLikeThePrice) {
    int balance = 1049;
    EXPECT_EQ(Pay(balance, 1051), std::nullopt);
    // 1050 is a tie that rounds to 1.0K, just as 1049 reads, so the whole balance is taken. 1051
    // reads 1.1K and was refused.
    EXPECT_EQ(Pay(balance, 1050), 1049);
    EXPECT_EQ(balance, 0);
}

using Step = UpgradeRequireRateInfo::ApplyType;

TEST(UpgradeStatus, EachLevelStepsThePriceByItsSegment) {
    const UpgradeInfo info{.iniRequire = 100,
                           .upgradeRequireRateInfos = {{1, Step::Addition, {}, 50.9f},
                                                       {3, Step::SimpleMultiply, {}, 2},
                                                       {5, Step::Curve, Curve::Lines({{0, 0}, {0.1f, 1}})}}};
    // Fractions are dropped at each step: 150.9 becomes 150, which doubles to 300 and not to 301.
    // The segment from level 3 already sets the price of level 3.
    const int prices[] = {100, 150, 300, 600, 900};
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(UpgradeStatus::AtLevel(info, level).require, prices[level - 1]);
}

TEST(UpgradeStatus, ThePriceStopsOnceAboveItsLimitOrAtTheLargestAmount) {
    UpgradeInfo info{.iniRequire = 4800, .upgradeRequireRateInfos = {{1, Step::SimpleMultiply, {}, 1.25f}}};
    EXPECT_EQ(UpgradeStatus::AtLevel(info, 500).require, INT_MAX);
    info.requireUpperLimit = 5000;
    // The first step makes 6000, which is above 5000 and stays.
    EXPECT_EQ(UpgradeStatus::AtLevel(info, 500).require, 6000);
    // A price that lands on its limit has not passed it yet.
    info.iniRequire = 4000;
    // 4000 grows to 5000, then once more to 6250.
    EXPECT_EQ(UpgradeStatus::AtLevel(info, 500).require, 6250);
}

}  // namespace
}  // namespace stickworks
