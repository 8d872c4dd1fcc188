#include "engine/widgets/Slider.h"
#include "game/data/DailyData.h"
#include "game/state/ShortAmount.h"
#include "play/days/DaysTest.h"
#include "support/Configuration.h"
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
    static const DailyMissionData& MissionIn(const ResourcesData& data, DailyMissionType type) {
        const auto& missions = data.dailyMissionObject.missionDatas;
        return *std::ranges::find(missions, type, &DailyMissionData::dailyMissionType);
    }
    /// The configured mission of that kind, read before the game starts.
    static DailyMissionData Mission(DailyMissionType type) {
        return FromConfiguration([type](const ResourcesData& data) { return MissionIn(data, type); });
    }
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
    const int screws = MissionIn(Resources(), GetScrew).targetNumbers;
    const int humans = MissionIn(Resources(), GetHuman).targetNumbers;
    Bus().onGetScrew(screws + 15);
    EXPECT_EQ(Progress(GetScrew), screws);
    EXPECT_TRUE(Badge());
    OpenMissions();
    EXPECT_FALSE(Badge());
    EXPECT_EQ(TextOf(Row(GetScrew) + "/progressGauge/progressText"), fmt::format("{0}/{0}", screws));
    EXPECT_TRUE(Usable(Row(GetScrew) + "/getButton"));
    EXPECT_FALSE(Usable(Row(Merge) + "/getButton"));

    // A completion while the window is open leaves the badge off.
    Bus().onGetScrew(1);
    WorkerComponent& blue =
        Bus().onSpawnHuman(Resources().stickManTypes[0]->template_, HumanSpawn::INITIAL, HumanSpawn::FALLS);
    LetHumansLand();
    for (int count = 0; count < humans + 10; ++count) Bus().onHumanSpawned(blue);
    EXPECT_EQ(Progress(GetHuman), humans);
    EXPECT_EQ(Progress(GetScrew), screws);
    EXPECT_FALSE(Badge());

    Kill();
    Play();
    EXPECT_EQ(Progress(GetOrange), 2);
    EXPECT_TRUE(Badge());
}

TEST_F(MissionsTest, EachRewardIsPaidOnceByItsKindAndTheDiamondsForAllOfThemFollow) {
    const DailyMissionType types[] = {GetHuman, Merge, GetScrew, IncomeUp};
    std::vector<DailyMissionData> missions;
    for (const DailyMissionType type : types) {
        missions.push_back(Mission(type));
        save.missionSaveDatas.push_back({type, missions.back().targetNumbers});
    }
    save.loopData.loopDiamond2 = 1;
    basicSave.screw = 2;
    StartFromSave();
    OpenMissions();
    int money = Stat().money, screws = Stat().currentScrew, diamonds = Stat().loopDiamond;
    std::map<int, int> humans;
    for (const DailyMissionData& mission : missions) {
        const int level = mission.level - 1;
        switch (mission.dailyMissisonRewardType) {
            case RewardType::Money:
                money += MissionUIManager::GetMissionSaveData(mission.dailyMissionType)->rewardNumbers;
                break;
            case RewardType::Screw: screws += mission.getNumbers; break;
            case RewardType::LoopDiamond: diamonds += mission.getNumbers; break;
            case RewardType::Human: humans.try_emplace(level, HumansOfLevel(level)).first->second += mission.getNumbers;
        }
    }
    for (const DailyMissionType type : types) {
        EXPECT_FALSE(Usable("allComplete/getButton"));
        Tap(Row(type) + "/getButton");
        Tap(Row(type) + "/getButton");
        EXPECT_TRUE(Rewarded(type));
        EXPECT_TRUE(IsActive(Row(type) + "/coverObject"));
        Wait(1.2);
    }
    LetHumansLand();
    EXPECT_EQ(Stat().money, money);
    for (const auto& [level, count] : humans) EXPECT_EQ(HumansOfLevel(level), count) << level;
    EXPECT_EQ(Stat().currentScrew, screws);
    EXPECT_EQ(Stat().loopDiamond, diamonds);
    EXPECT_EQ(TextOf("missionUI/card/body/allComplete/diamondAmountText"), std::to_string(diamonds));
    const int forAll = Resources().allCompleteMissionReward;
    EXPECT_FLOAT_EQ(FindActiveObjects("allComplete/progressGauge").at(0)->Get<Slider>()->Value(), 1);
    EXPECT_EQ(TextOf("allComplete/progressGauge/progressText"), "4/4");

    Tap("allComplete/getButton");
    Tap("allComplete/getButton");
    EXPECT_EQ(Stat().loopDiamond, diamonds + forAll);
    EXPECT_TRUE(Saved().isGetCompleteMissionReward);

    Kill();
    Play();
    EXPECT_EQ(Stat().loopDiamond, diamonds + forAll);
    EXPECT_FALSE(IsActive("missionButton/exclamationIconParent"));
    OpenMissions();
    EXPECT_FALSE(Usable("allComplete/getButton"));
    EXPECT_FALSE(Usable(Row(GetHuman) + "/getButton"));
}

// One figure for the day, whatever the second, the area or the income shown when the window is opened: what it says is
// what the claim pays, with the window left open while the income climbs, after a restart and in another area.
TEST_F(MissionsTest, ARewardOfMoneyIsOneFigureForItsDayThatFollowsTheWorkshopAndPaysWhatItSays) {
    const DailyMissionData humans = Mission(GetHuman), taps = Mission(DailyMissionType::Tap);
    for (const DailyMissionData& data : {humans, taps}) {
        ASSERT_EQ(data.dailyMissisonRewardType, RewardType::Money);
        ASSERT_GT(data.incomeSeconds, 0);
    }
    save.missionSaveDatas = {{GetHuman, humans.targetNumbers}, {DailyMissionType::Tap, taps.targetNumbers}};
    save.areaLevels.Add("Rocket", 0);
    constexpr int HIGH_LEVEL = 9;
    save.existHumanInfos.assign(2, {HIGH_LEVEL, FIRST_GENERATOR});
    basicSave.money = 10'000'000;
    const auto shown = [](DailyMissionType type) { return TextOf(Row(type) + "/rewardText"); };
    // What the claim pays: the money that comes from no place in the world, as a battery's does, in the frame of the
    // tap.
    const auto claim = [this](DailyMissionType type) {
        int granted = 0;
        const Connection grants = Bus().onGetMoney.Connect([&](int amount, Vector3 at) {
            if (at == Vector3{}) granted = std::max(granted, amount);
        });
        const int before = Stat().money;
        Tap(Row(type) + "/getButton");
        EXPECT_GE(Stat().money - before, granted);
        return granted;
    };
    const auto earnForAWhile = [this](int perSecond) {
        for (int second = 0; second < 12; ++second) {
            Bus().onGetMoney(perSecond, {});
            Wait(1.01);
        }
    };

    // A second after the start, before the income shown has counted anything, and for as long as the window stays
    // open while it climbs.
    StartFromSave();
    OpenMissions();
    const std::string forHumans = shown(GetHuman), forTaps = shown(DailyMissionType::Tap);
    EXPECT_NE(forHumans, "x" + ShortAmount(humans.getNumbers))
        << "a workshop of high humans is paid more than the least";
    earnForAWhile(100 * humans.getNumbers);
    EXPECT_EQ(shown(GetHuman), forHumans);
    EXPECT_EQ("x" + ShortAmount(claim(GetHuman)), forHumans);

    // After a restart the day keeps its figure, though the workshop earns more since, and in another area it pays it.
    Kill();
    Play();
    for (int upgrade = 0; upgrade < 3; ++upgrade) Tap("batteryIncomeButton");
    ASSERT_GT(Saved().upgradeStatuses2.GetElement("BatteryIncome")->value, 3);
    Tap("areaMoveButton_Right");
    Wait(2);
    ASSERT_EQ(Stat().currentArea->areaName, "Rocket");
    earnForAWhile(10 * taps.getNumbers);
    OpenMissions();
    EXPECT_EQ(shown(DailyMissionType::Tap), forTaps);
    EXPECT_EQ("x" + ShortAmount(claim(DailyMissionType::Tap)), forTaps);

    // The same day first shown twenty seconds in, in another area and with an income shown, reads the same.
    Kill();
    StartFromSave();
    Tap("areaMoveButton_Right");
    Wait(2);
    earnForAWhile(10 * humans.getNumbers);
    Wait(6);
    OpenMissions();
    EXPECT_EQ(shown(GetHuman), forHumans);
    EXPECT_EQ(shown(DailyMissionType::Tap), forTaps);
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
