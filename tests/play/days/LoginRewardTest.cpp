/*
 * Starts the game on one day after another and checks the log-in streak, what each day's reward
 * pays, and that nothing pays twice. A test takes the Wealth owned, adds the configured rewards
 * and compares the sum with what Claim returns. PlayLater moves the clock between runs, and
 * changes made straight to Saved() are written with Save before it.
 */
#include <set>

#include "game/data/DailyData.h"
#include "play/days/DaysTest.h"

namespace stickworks {
namespace {

/// What a player owns that a reward can add to.
struct Wealth {
    int money = 0;
    int screws = 0;
    int diamonds = 0;
    int humans = 0;

    // Compares all four amounts, so a reward that also changes something it should not is noticed.
    bool operator==(const Wealth&) const = default;
    // The conditionals choose the field itself, so the += lands in it. Any type other than the
    // three named counts as humans, so a new reward type needs a branch here.
    void Add(const DailyRewardData& reward) {
        (reward.dailyRewardType == RewardType::Money         ? money
         : reward.dailyRewardType == RewardType::Screw       ? screws
         : reward.dailyRewardType == RewardType::LoopDiamond ? diamonds
                                                             : humans) += reward.getNumbers;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Wealth.
void PrintTo(const Wealth& wealth, std::ostream* out) {
    *out << fmt::format("${} {} screws {} diamonds {} humans", wealth.money, wealth.screws, wealth.diamonds,
                        wealth.humans);
}

class LoginRewardTest : public DaysTest {
protected:
    static Wealth Owned() {
        return {Stat().money, Stat().currentScrew, Stat().loopDiamond, static_cast<int>(Humans().size())};
    }
    static std::vector<DailyRewardData> RewardsOf(int day) {
        const DailyRewardDataObject& rewards = Resources().dailyRewardDataObject;
        // Days 1 to 6 pay one reward each, day 3 the one at index 2; day 7 pays the whole large
        // list.
        return day < 7 ? std::vector{rewards.normalDailyRewardDatas[day - 1]} : rewards.largeDailyRewardDatas;
    }
    static std::string Day(int day) { return "day" + std::to_string(day); }

    /// Claims with a tap, and a second click within the same frame if the button is there, and answers what the
    /// player then owns.
    Wealth Claim(int day) {
        OpenLoginRewards();
        Wait(0.5);
        // Without a button nothing is claimed and the wealth comes back as it is, which lets a
        // test call this again for a day already taken.
        if (IsActive(Day(day) + "/getButton")) {
            Button& claim = *FindActiveObjects(Day(day) + "/getButton").at(0)->Get<Button>();
            claim.onClick();
            claim.onClick();
        }
        LetHumansLand();
        return Owned();
    }
    // Each day shows exactly one of three objects. With 3 reached and {1, 2} claimed, days 1 and 2
    // are taken, day 3 has its button, and days 4 to 7 are still to come.
    void ExpectDays(int reached, const std::set<int>& claimed) {
        for (int day = 1; day <= 7; ++day) {
            SCOPED_TRACE(Day(day));
            const bool taken = claimed.contains(day);
            EXPECT_EQ(IsActive(Day(day) + "/getButton"), day <= reached && !taken);
            EXPECT_EQ(IsActive(Day(day) + "/nonActiveObject"), taken);
            EXPECT_EQ(IsActive(Day(day) + "/activeObject"), day > reached && !taken);
        }
    }
};

TEST_F(LoginRewardTest, EightDaysMoveTheStreakOnAndRenewTheMissionsAndTheSpinAndNothingPaysTwice) {
    save.missionSaveDatas = {{DailyMissionType::Merge}};
    StartFromSave();
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(fmt::format("the {}th start", day));
        const int streakDay = day <= 7 ? day : 1;
        ASSERT_EQ(Saved().serialLoginDays, streakDay);
        EXPECT_TRUE(Saved().canPlayDailySpin);
        EXPECT_FALSE(Saved().isGetCompleteMissionReward);
        EXPECT_THAT(Saved().missionSaveDatas, testing::Each(testing::FieldsAre(testing::_, 0, false, 0)));
        EXPECT_TRUE(Stat().IsGetableDailyReward());
        // Each also passes on an empty list, and front() below needs a mission.
        ASSERT_FALSE(Saved().missionSaveDatas.empty());
        if (day == 4) {
            // The run that set the views up is gone, and its claims and counts with it.
            Saved().missionSaveDatas = {{DailyMissionType::Tap, 100}};
            FlyToTheNextPlanet();
            // A fatal failure in the helper returns only from the helper, so the test has to stop
            // itself.
            if (HasFatalFailure()) return;
            const int taps = Saved().missionSaveDatas.front().currentNumbers;
            Tap("540,1100");
            // Exactly one more than before: a view still listening from the earlier run would
            // count the tap twice.
            EXPECT_EQ(Saved().missionSaveDatas.front().currentNumbers, taps + 1);
        }

        Wealth expected = Owned();
        for (const DailyRewardData& reward : RewardsOf(streakDay)) expected.Add(reward);
        EXPECT_EQ(Claim(streakDay), expected);
        EXPECT_FALSE(Stat().IsGetableDailyReward());
        std::set<int> claimed;
        // On the eighth start the streak day is 1, so only day 1 is claimed and the other six are
        // open again.
        for (int earlier = 1; earlier <= streakDay; ++earlier) claimed.insert(earlier);
        ExpectDays(streakDay, claimed);

        // Later on the same day there is nothing new.
        Saved().canPlayDailySpin = false;
        // These values all differ from the true, 0 and false of a new day, so a renewal within the
        // same day would show.
        Saved().missionSaveDatas.front().currentNumbers = 1;
        Saved().isGetCompleteMissionReward = true;
        Singleton::Instance().Save();
        PlayLater(3600);
        EXPECT_EQ(Saved().serialLoginDays, streakDay);
        EXPECT_FALSE(Saved().canPlayDailySpin);
        EXPECT_EQ(Saved().missionSaveDatas.front().currentNumbers, 1);
        EXPECT_EQ(Claim(streakDay), Owned());
        // With the hour above this makes 24 hours, so the next pass starts on the next day.
        PlayLater(23 * 3600);
    }
}

TEST_F(LoginRewardTest, TheStreakWaitsOnItsLastDayForAnUntakenRewardAndShowsWhatIsToCome) {
    save.serialLoginDays = 7;
    // Day 3 is left out, and day 7 is unclaimed as well.
    for (const int day : {1, 2, 4, 5, 6}) save.isGetDailyReward.Add(day, true);
    StartFromSave();
    OpenLoginRewards();
    Wait(0.5);
    ExpectDays(7, {1, 2, 4, 5, 6});
    EXPECT_TRUE(IsActive("day4/nonActiveObject") && IsActive("day4/checkMarkObject"));
    EXPECT_FALSE(IsActive("day3/nonActiveObject"));

    PlayLater(24 * 3600);
    // A day later the streak would go on to 1, but it stays at 7 while rewards are untaken.
    EXPECT_EQ(Saved().serialLoginDays, 7);
    const Wealth before = Owned();
    Wealth expected = before;
    for (const DailyRewardData& reward : RewardsOf(7)) expected.Add(reward);
    EXPECT_EQ(Claim(7), expected);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(IsActive(fmt::format("day7/checkMarkObjects/reward{}/checkMarkObject", index)));
    }
    EXPECT_TRUE(Stat().IsGetableDailyReward()) << "day 3 is still to be claimed";

    int clicks = 0;
    const Connection clicking = Bus().onUIButtonPushed.Connect([&] { ++clicks; });
    Tap("day3/getButton");
    EXPECT_EQ(clicks, 1) << "a claim clicks as every button does";
    EXPECT_FALSE(Stat().IsGetableDailyReward());
}

}  // namespace
}  // namespace stickworks
