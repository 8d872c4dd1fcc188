#include "engine/widgets/Slider.h"
#include "game/data/DailyData.h"
#include "game/state/ShortAmount.h"
#include "play/days/DaysTest.h"
#include "ui/missions/MissionUIManager.h"

namespace stickworks {
namespace {

using enum DailyMissionType;

class MissionsTest : public DaysTest {
protected:
    static int Progress(DailyMissionType type) {
        const auto& missions = Saved().missionSaveDatas;
        return std::ranges::find(missions, type, &MissionSaveData::dailyMissionType)->currentNumbers;
    }
    static bool Rewarded(DailyMissionType type) {
        const auto& missions = Saved().missionSaveDatas;
        return std::ranges::find(missions, type, &MissionSaveData::dailyMissionType)->isGetReward;
    }
    static std::string Row(DailyMissionType type) { return "missionContent" + std::to_string(static_cast<int>(type)); }
    static bool Badge() { return IsActive("missionButton/exclamationIconParent"); }
    void OpenMissions() {
        Tap("missionButton");
        Wait(0.5);
    }
};

TEST_F(MissionsTest, EachMissionOfTheDayCountsWhatHappensAndStopsAtItsTarget) {
    save.missionSaveDatas = {{GetHuman}, {GetOrange}, {Merge}, {GetScrew}};
    save.existHumanInfos = {{3}, {3}};
    StartFromSave();
    EXPECT_FALSE(IsActive(Row(DailyMissionType::Tap)));

    // An orange human who lands counts once for each of the two missions, and one who comes out of a merge too.
    Bus().onSpawnHuman(Resources().stickManTypes[4]->template_, HumanSpawn::INITIAL, HumanSpawn::FALLS);
    LetHumansLand();
    EXPECT_EQ(Progress(GetHuman), 1);
    EXPECT_EQ(Progress(GetOrange), 1);
    Tap("autoMergeButton");
    Wait(1);
    EXPECT_EQ(Progress(Merge), 1);
    EXPECT_EQ(Progress(GetOrange), 2);

    // What is not a mission of the day counts for nothing.
    Tap("400,900");
    Bus().onRotateFurnace();
    EXPECT_EQ(Saved().missionSaveDatas.size(), 4u);

    EXPECT_FALSE(Badge());
    Bus().onGetScrew(45);
    EXPECT_EQ(Progress(GetScrew), 30);
    EXPECT_TRUE(Badge());
    OpenMissions();
    EXPECT_FALSE(Badge());
    EXPECT_EQ(TextOf(Row(GetScrew) + "/progressGauge/progressText"), "30/30");
    EXPECT_TRUE(Usable(Row(GetScrew) + "/getButton"));
    EXPECT_FALSE(Usable(Row(Merge) + "/getButton"));

    // A completion while the window is open leaves the badge off.
    Bus().onGetScrew(1);
    WorkerComponent& blue =
        Bus().onSpawnHuman(Resources().stickManTypes[0]->template_, HumanSpawn::INITIAL, HumanSpawn::FALLS);
    LetHumansLand();
    for (int count = 0; count < 40; ++count) Bus().onHumanSpawned(blue);
    EXPECT_EQ(Progress(GetHuman), 30);
    EXPECT_EQ(Progress(GetScrew), 30);
    EXPECT_FALSE(Badge());

    Kill();
    Play();
    EXPECT_EQ(Progress(GetOrange), 2);
    EXPECT_TRUE(Badge());
}

TEST_F(MissionsTest, EachRewardIsPaidOnceByItsKindAndTheDiamondsForAllOfThemFollow) {
    save.missionSaveDatas = {{GetHuman, 30}, {Merge, 20}, {GetScrew, 30}, {IncomeUp, 5}};
    save.loopData.loopDiamond2 = 1;
    basicSave.screw = 2;
    StartFromSave();
    OpenMissions();
    const int money = Stat().money;
    const int goodHumans = HumansOfLevel(3);
    for (const DailyMissionType type : {GetHuman, Merge, GetScrew, IncomeUp}) {
        EXPECT_FALSE(Usable("allComplete/getButton"));
        Tap(Row(type) + "/getButton");
        Tap(Row(type) + "/getButton");
        EXPECT_TRUE(Rewarded(type));
        EXPECT_TRUE(IsActive(Row(type) + "/coverObject"));
        Wait(1.2);
    }
    LetHumansLand();
    EXPECT_EQ(Stat().money, money + MissionUIManager::GetDailyMissionData(GetHuman)->getNumbers);
    EXPECT_EQ(HumansOfLevel(3), goodHumans + 1);
    EXPECT_EQ(Stat().currentScrew, 7);
    EXPECT_EQ(Stat().loopDiamond, 3);
    EXPECT_EQ(TextOf("missionUI/card/body/allComplete/diamondAmountText"), "3");
    EXPECT_FLOAT_EQ(FindActiveObjects("allComplete/progressGauge").at(0)->Get<Slider>()->Value(), 1);
    EXPECT_EQ(TextOf("allComplete/progressGauge/progressText"), "4/4");

    Tap("allComplete/getButton");
    Tap("allComplete/getButton");
    EXPECT_EQ(Stat().loopDiamond, 6);
    EXPECT_TRUE(Saved().isGetCompleteMissionReward);

    Kill();
    Play();
    EXPECT_EQ(Stat().loopDiamond, 6);
    EXPECT_FALSE(IsActive("missionButton/exclamationIconParent"));
    OpenMissions();
    EXPECT_FALSE(Usable("allComplete/getButton"));
    EXPECT_FALSE(Usable(Row(GetHuman) + "/getButton"));
}

TEST_F(MissionsTest, ARewardOfMoneyFollowsTheIncomeAndPaysWhatItSays) {
    save.missionSaveDatas = {{GetHuman, 30}};
    StartFromSave();
    const DailyMissionData& data = *MissionUIManager::GetDailyMissionData(GetHuman);
    ASSERT_EQ(data.dailyMissisonRewardType, RewardType::Money);
    ASSERT_GT(data.incomeSeconds, 0);
    const std::string reward = Row(GetHuman) + "/rewardText";
    OpenMissions();
    EXPECT_EQ(TextOf(reward), "x" + ShortAmount(data.getNumbers)) << "without income, the least";
    Tap("missionCloseButton");

    // Ten times the least in each second, for as long as the HUD's mean takes.
    const int perSecond = 10 * data.getNumbers;
    for (int second = 0; second < 12; ++second) {
        Bus().onGetMoney(perSecond, {});
        Wait(1.01);
    }
    ASSERT_FLOAT_EQ(Stat().moneyPerSecond, static_cast<float>(perSecond));
    OpenMissions();
    const int before = Stat().money;
    Tap(Row(GetHuman) + "/getButton");
    const int paid = Stat().money - before;
    EXPECT_EQ(TextOf(reward), "x" + ShortAmount(paid));
    EXPECT_NEAR(paid, static_cast<double>(perSecond) * data.incomeSeconds, 0.05 * perSecond * data.incomeSeconds);
}

TEST_F(MissionsTest, TheButtonWaitsForTheFirstRocketOrTheNextPlanet) {
    save.isMissionActivate = false;
    save.missionSaveDatas = {{LaunchRocket}};
    for (const int loopCount : {0, 1}) {
        save.loopData.loopCount = loopCount;
        StartFromSave();
        EXPECT_EQ(IsActive("missionButton"), loopCount > 0);
        EXPECT_EQ(Saved().isMissionActivate, loopCount > 0);
        Kill();
    }

    save.loopData.loopCount = 0;
    StartFromSave();
    const RocketType rocketType{.getMoneyAmount = 800};
    LaunchFromNowhere(rocketType);
    Wait(2);
    EXPECT_TRUE(IsActive("missionButton"));
    EXPECT_EQ(Progress(LaunchRocket), 1);
    EXPECT_TRUE(Saved().isMissionActivate);
}

TEST_F(MissionsTest, TheWindowsOfTheDaysSpeakJapanese) {
    save.missionSaveDatas = {{GetHuman}, {Merge, 20}, {DailyMissionType::Tap}, {GetOrange, 3, true}};
    StartFromSave();
    const auto looksAt = [this](const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_THAT(EnglishTexts(), testing::IsEmpty());
    };
    Engine::Current().localization.Select(1);
    looksAt("the HUD");
    OpenMissions();
    looksAt("the missions");
    Tap("missionCloseButton");
    Tap("rankingUIOpenButton");
    looksAt("the ranking");
    Tap("editNameButton");
    looksAt("the name editor");
    Tap("cancelButton");
    Tap("rankingCloseButton");
    OpenLoginRewards();
    looksAt("the log-in rewards");
}

}  // namespace
}  // namespace stickworks
