/*
 * Checks that what the player owns outlasts a quit, a kill, a damaged file or a full disk, and
 * that odd records are repaired on loading. Progress lies in two files: BasicSave holds money,
 * screws and the ranking, while the text under GameSave in preferences.json holds humans,
 * upgrades, areas and offers. A test fills `basicSave` and `save` before a start writes them out,
 * plays through the bus, ends the process and starts again. Stat(), Saved() and references into
 * the stage belong to the running game, so they are fetched anew after each restart.
 */
#include "boot/save/SaveRepair.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/data/UnlockRequireInfos.h"
#include "game/state/HumanWorth.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"
#include "support/Configuration.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr int MOST = std::numeric_limits<int>::max();
constexpr int LEAST = std::numeric_limits<int>::min();

/// In first-level humans. Those on the field do not count once they have been summed up for the next planet.
std::int64_t WorthOfHumans(const SaveData& save) {
    // Each level is worth twice the one below, as two humans merge into one of the next: two of
    // level 0 and one of level 1 both give 2. The total therefore survives a merge or a change of
    // planet. Levels must lie between 0 and 30, because the 1 that is shifted is an int.
    std::int64_t worth = save.loopHumanLevelCount;
    for (const int level : save.loopBonusHumansLevels) worth += 1 << level;
    for (const ExistHumanInfo& human : save.existHumanInfos)
        worth += save.isLoopActive ? 0 : 1 << human.characterTypeIndex;
    return worth;
}

class SavesTest : public WorkshopTest {
protected:
    /// Starts on the prepared records, and hears of each write of the large record from the first.
    void StartHearingWrites(const std::function<void()>& written) {
        // The order matters: the records must be on disk before the game reads them, and the
        // listener can connect only once the game exists but before its first step, or early
        // writes would go unheard.
        WriteSave();
        game.emplace(options);
        const Connection listening = Engine::Current().preferences.onFlushed.Connect(written);
        Wait(0.1);
        if (IsActive(*consentButton)) Tap(*consentButton);
        // A failed ASSERT would leave only this function. The exception ends the calling test too,
        // which could do nothing useful with a game that has not loaded.
        if (!WaitUntil(LoadedRun, 15)) throw std::runtime_error("The game has not loaded.");
    }
    /// What an end of the process would find after each write of the large record while the game starts.
    std::vector<std::int64_t> WorthAtEachWriteOfAStart() {
        std::vector<std::int64_t> worths;
        StartHearingWrites([&] {
            // The file is read back inside the callback, so each entry shows the disk as it was at
            // that write. GameSave is a serialized record kept as a string within the JSON, hence
            // the two steps of parsing.
            const auto written = nlohmann::json::parse(*ReadFile(dataFolder.path / "preferences.json"));
            worths.push_back(WorthOfHumans(SaveDataFormatter::Deserialize(written.at("GameSave").get<std::string>())));
        });
        // Each() accepts an empty list, so without this check a start that wrote nothing would
        // pass.
        EXPECT_FALSE(worths.empty());
        return worths;
    }

    // Gives the first lock whose requirement matches. The stage must have one, as the result is
    // used without a check. Machines that have no lock, or a lock without a sign, are passed over.
    static ObjectLockComponent* FindLock(const std::function<bool(const AUnlockRequireInfo*)>& match) {
        const EntityComponent* machine = Stat().gameEnvironment->FindMachine([&](EntityComponent& candidate) {
            const auto* lock = candidate.GetComponent<ObjectLockComponent>();
            return lock && lock->unlockRequireObject && match(lock->unlockRequireObject->unlockRequireInfo.data.get());
        });
        return machine->GetComponent<ObjectLockComponent>();
    }
};

TEST_F(SavesTest, ANewGameIsWrittenAtOnce) {
    Play();
    EXPECT_EQ(Stat().money, Resources().stageData.initMoney);
    EXPECT_EQ(Stat().currentMaxHumanLevelMergeable, 7);
    Kill();

    // The files are read directly and not through a second start, which could fill in values that
    // were never written.
    const auto preferences = nlohmann::json::parse(*ReadFile(dataFolder.path / "preferences.json"));
    const SaveData written = SaveDataFormatter::Deserialize(preferences["GameSave"].get<std::string>());
    EXPECT_EQ(written.saveDataVersion, 0);
    EXPECT_EQ(written.todaysData, "2025/3/7");
    EXPECT_EQ(written.serialLoginDays, 1);
    // The fallbacks 9 and 0 differ from the values expected here and on the next line, so a
    // missing entry fails instead of passing as a default.
    EXPECT_EQ(written.areaLevels.ValueOr("Init", 9), 0);
    EXPECT_EQ(written.upgradeStatuses2.ValueOr("AddHuman", 0), 1);
    EXPECT_GT(BasicSaveDataFormatter::Deserialize(*ReadFile(dataFolder.path / "BasicSave")).money, 0);
}

TEST_F(SavesTest, MoneyPricesHumansAndSeatsOutlastAKill) {
    // Enough for the first prices of any configuration.
    basicSave.money = 10'000'000;
    save.existHumanInfos = {{2}};
    StartFromSave();
    Drag("human:0", FIRST_GENERATOR);
    Bus().onHumanAddButtonPushed();
    Bus().onBatteryIncomeButtonPushed();
    Bus().onGetScrew(7);
    Bus().onGetLoopDiamond(3, true);
    // A copy, because Stat() belongs to the next game once this one is killed.
    const GameStat before = Stat();
    // Makes sure that something was really paid. Otherwise the comparisons after the restart would
    // prove little.
    ASSERT_LT(before.money, basicSave.money);
    Kill();

    Play();
    EXPECT_THAT(HumanStates(), ElementsAre(HumanState{2, FIRST_GENERATOR}, HumanState{0}));
    EXPECT_EQ(Stat().money, before.money);
    EXPECT_EQ(Stat().currentScrew, 7);
    EXPECT_EQ(Stat().loopDiamond, 3);
    EXPECT_EQ(Stat().upgradeStatus_AddHuman.require, before.upgradeStatus_AddHuman.require);
    // One purchase leads to level 2, since upgrades begin at level 1.
    EXPECT_EQ(Stat().upgradeStatus_BatteryIncome.level, 2);
    EXPECT_EQ(Stat().batterySold, before.batterySold);
    EXPECT_TRUE(WaitUntil([&] { return Stat().money > before.money; }, 60)) << "He works again.";
}

// The first income and the step that each upgrade adds are numbers of their own, and a start keeps what was bought.
TEST_F(SavesTest, BatteryIncomeBoughtOutlastsARestartWhateverItsStep) {
    // Lives until the end of the test, since both starts read their assets from its folder.
    const ChangedAssets assets;
    assets.Set("economy", "/initBatterySold", 40);
    assets.Set("economy", "/batterySoldIncreaseAmount", 15);
    options.assetFolder = assets.path;
    basicSave.money = 10'000'000;
    StartFromSave();
    Bus().onBatteryIncomeButtonPushed();
    Bus().onBatteryIncomeButtonPushed();
    // This gives 70. With different numbers for the first income and the step, a mix-up shows:
    // three times the first income would be 120.
    ASSERT_EQ(Stat().batterySold, 40 + 2 * 15);
    Quit();
    Play();
    EXPECT_EQ(Stat().batterySold, 40 + 2 * 15);
}

TEST_F(SavesTest, AMergeAndAHumanWhoOnlyLandsAreSaved) {
    save.existHumanInfos = {{0}, {0}};
    StartFromSave();
    Bus().onAutoMergeButtonPushed();
    Wait(1);
    // Two humans of level 0 have become one of level 1, and the record must no longer hold either
    // of the old ones.
    EXPECT_THAT(Saved().existHumanInfos, ElementsAre(ExistHumanInfo{1}));

    // This human is neither dragged nor seated afterwards, so landing is the only occasion on
    // which he can get into the record.
    Bus().onSpawnHuman(Resources().stickManTypes[4]->template_, HumanSpawn::RESTED, HumanSpawn::FALLS);
    Wait(2);
    Kill();
    Play();
    EXPECT_THAT(HumanStates(), UnorderedElementsAre(HumanState{1}, HumanState{4}));
}

TEST_F(SavesTest, NoWriteOfAStartLosesHumansAndOneWithoutASeatGoesToTheTray) {
    save.existHumanInfos = {{0, FIRST_GENERATOR}, {1, "Gone"}};
    // Fills the list up to ten with eight humans of level 2. Together with the first two, the
    // worth is 1 + 2 + 8 * 4 = 35. Nine of the ten ask for the same generator.
    save.existHumanInfos.resize(10, {2, FIRST_GENERATOR});
    EXPECT_THAT(WorthAtEachWriteOfAStart(), Each(35));

    const std::vector<HumanState> humans = HumanStates();
    EXPECT_EQ(humans[0], (HumanState{0, FIRST_GENERATOR}));
    // A seat that the stage does not know is dropped, but its human stays. The last human finds
    // the generator full and loses only his seat.
    EXPECT_EQ(humans[1], HumanState{1});
    EXPECT_EQ(humans.back(), HumanState{2});
}

TEST_F(SavesTest, APendingLoopIsCarriedOutAtTheNextStartWithNoHalfDoneWrite) {
    save.isLoopActive = true;
    save.loopData = {.loopCount = 1, .loopDiamond2 = 12};
    save.existHumanInfos = {{5, FIRST_GENERATOR}, {2}, {0}, {9}};
    // Sums up the humans of levels 5, 2 and 0: 32 + 4 + 1 = 37. The one of level 9 travels
    // separately as a bonus human worth 512.
    save.loopHumanLevelCount = 37;
    save.loopBonusHumansLevels = {9};
    save.upgradeStatuses2.Add("AddHuman", 30);
    save.upgradeStatuses2.Add("SomeMachine", 4);
    save.areaLevels.Add("Init", 2);
    basicSave = {.money = 90000, .screw = 5, .lifeTimeMoney = 200000};
    // While the loop is pending, the count and the bonus make up the 549; afterwards the humans on
    // the field do. A write that cleared one side without the other would show too little or too
    // much.
    EXPECT_THAT(WorthAtEachWriteOfAStart(), Each(37 + 512));

    // The count of 37 is paid out again from the highest level down as 5, 2 and 0, followed by the
    // bonus human.
    EXPECT_THAT(HumanStates(), ElementsAre(HumanState{5}, HumanState{2}, HumanState{0}, HumanState{9}));
    EXPECT_FALSE(Saved().isLoopActive);
    // Money, the price of a human and the area begin again, while other upgrades, diamonds, screws
    // and the money of a lifetime are kept.
    EXPECT_EQ(Stat().money, Resources().stageData.initMoney);
    EXPECT_EQ(Stat().upgradeStatus_AddHuman.level, 1);
    EXPECT_EQ(Stat().gameEnvironment->areaInfos[0]->currentLevel, 1);
    EXPECT_EQ(Saved().upgradeStatuses2["SomeMachine"], 4);
    EXPECT_EQ(std::tuple(Stat().loopCount, Stat().loopDiamond, Stat().currentScrew, Stat().lifeTimeMoney),
              std::tuple(1, 12, 5, 200000));
}

TEST_F(SavesTest, HumansAboveTheLimitArriveWithoutAnyOthers) {
    save.isLoopActive = true;
    save.loopBonusHumansLevels = {8, 10};
    StartFromSave();
    // The higher level comes first, although the record lists 8 before 10. ElementsAre also fails
    // on any additional human.
    EXPECT_THAT(HumanStates(), ElementsAre(HumanState{10}, HumanState{8}));
}

TEST_F(SavesTest, LocksAdCountersAndAreaLevelsFollowTheRecordAndTheStage) {
    const auto isAds = [](auto* info) { return dynamic_cast<const UnlockRequireInfo_Ads*>(info) != nullptr; };
    const auto isMoney = [](auto* info) { return dynamic_cast<const UnlockRequireInfo_Money*>(info) != nullptr; };
    save.machineUnlockStatuses.Add("Gone", false);
    save.areaLevels.Add("Gone", 1);
    save.areaLevels.Add("Init", -5);
    StartFromSave();
    // Entries for names that the stage does not have are removed from the record, and a level
    // below 0 is raised to 0.
    EXPECT_FALSE(Saved().machineUnlockStatuses.GetElement("Gone") || Saved().areaLevels.GetElement("Gone"));
    AreaInfo& init = *Stat().gameEnvironment->areaInfos[0];
    EXPECT_EQ(init.currentLevel, 0);
    // The part of the area that belongs to level 1 waits 100 below the ground until that level is
    // reached; at the end of the test it stands at 0.
    EXPECT_EQ(init.areaLevelInfos[1].areaParent->LocalPosition().y, -100);

    ObjectLockComponent& opened = *FindLock(isMoney);
    ASSERT_TRUE(opened.locked);
    const std::string adsMachine = FindLock(isAds)->owner->GetComponent<PowerGeneratorComponent>()->idenfityName;
    // The start has entered the ads that the stage asks for. Setting the entry to 0 stands for
    // having watched them all, and the next start must not fill it up again.
    ASSERT_GT(Saved().rewardAdsCounter[adsMachine], 0);
    Saved().rewardAdsCounter[adsMachine] = 0;
    Bus().onGeneratorUnlock(opened);
    init.currentLevel = 1;
    Bus().onAreaUnlock(init);
    Kill();

    Play();
    // Looked up again, since `opened` and `init` refer to objects of the game that was killed. The
    // search goes through the stage in the same order and so meets the same machine.
    EXPECT_FALSE(FindLock(isMoney)->locked);
    const auto& ads =
        dynamic_cast<UnlockRequireInfo_Ads&>(*FindLock(isAds)->unlockRequireObject->unlockRequireInfo.data);
    EXPECT_EQ(std::pair(ads.identifyName, ads.requireAdsCount), std::pair(adsMachine, 0));
    EXPECT_EQ(Stat().gameEnvironment->areaInfos[0]->areaLevelInfos[1].areaParent->LocalPosition().y, 0);
}

TEST_F(SavesTest, IncomeMovesThePlayerUpTheRanking) {
    basicSave.rankingDatas = {{"Rival", 1200}, {"Me", 1000, true}};
    // Adds R2 to R98 with 998 down to 902, which makes 99 entries together with the first two.
    for (int rival = 2; rival < 99; ++rival)
        basicSave.rankingDatas.push_back({fmt::format("R{}", rival), 1000 - rival});
    StartFromSave();
    Bus().onGetMoney(500, {});
    // Spending lowers the money, 1000 + 500 - 1400 = 100, but not the score in the ranking, which
    // stays at 1500 and passes the 1200 of the rival.
    Bus().onConsumeMoney(1400);
    Bus().onChangeUserName("Champ");
    Kill();

    Play();
    EXPECT_EQ(Stat().money, 100);
    const auto& ranking = BasicSaved().rankingDatas;
    ASSERT_EQ(ranking.size(), 99u);
    EXPECT_THAT(std::vector(ranking.begin(), ranking.begin() + 3),
                ElementsAre(RankingData{"Champ", 1500, true}, RankingData{"Rival", 1200}, RankingData{"R2", 998}));
}

TEST_F(SavesTest, AStationGetsAFreshRecordInPlaceOfOneOfAnotherKindAndKeepsWhatItSaves) {
    // A minimal system whose records are of the ship kind. A fresh record has the level 0, and a
    // saved one takes the level of the station, so the two can be told apart.
    struct Shipyard : ILargeMachineSaveDataController {
        void LoadFromSaveData(LargeMachineComponent&, const ILargeMachineSaveData&) override {}
        void SetupFromSaveData(LargeMachineComponent&, const ILargeMachineSaveData&) override {}
        std::shared_ptr<ILargeMachineSaveData> CreateInitSaveData(LargeMachineComponent&) override {
            return std::make_shared<SaveData_ShipStation>();
        }
        std::shared_ptr<ILargeMachineSaveData> SetInfoToSaveData(LargeMachineComponent& station) override {
            auto record = std::make_shared<SaveData_ShipStation>();
            record->unlockLevel = station.machineSpawnLevel;
            return record;
        }
    } system;
    LargeMachineComponent station;
    station.stationIdentifyName = "Yard";
    const auto loadLevel = [&] {
        // The cast to a reference throws if the record is of another kind, so a rocket record
        // handed out here fails the test.
        return dynamic_cast<SaveData_ShipStation&>(Bus().saveDataControllEvent.onDataLoad(system, station)).unlockLevel;
    };
    // The record under the station's name has the wrong kind for the system above, which is what
    // the first load has to deal with.
    save.largeMachineSaveData.Add("Yard", {std::make_shared<SaveData_RocketStation>()});
    StartFromSave();
    EXPECT_EQ(loadLevel(), 0);

    station.machineSpawnLevel = 2;
    Bus().saveDataControllEvent.onDataSave(system, station);
    Kill();
    Play();
    // The station object has kept its own 2 through the restart, but the value checked comes from
    // the record. A fresh one would give 0.
    EXPECT_EQ(loadLevel(), 2);
}

// Runs with the lowest and the highest int in nearly every number of the records.
class ExtremeSavesTest : public SavesTest, public testing::WithParamInterface<int> {};

TEST_P(ExtremeSavesTest, LoadAndPlay) {
    const int extreme = GetParam();
    save.existHumanInfos = {{extreme, FIRST_GENERATOR}, {3}};
    save.loopBonusHumansLevels = {extreme};
    save.minHumanLevel = save.maxHumanLevelMergeable = save.serialLoginDays = save.tapHealCount = extreme;
    save.loopData.loopDiamond2 = extreme;
    save.todaysData = "long ago";
    save.tutorialState = static_cast<TutorialState>(extreme);
    save.upgradeStatuses2.Add("AddHuman", extreme);
    save.upgradeStatuses2.Add("BatteryIncome", extreme);
    save.areaLevels.Add("Init", extreme);
    // The third number is widened before it is multiplied, so it still fits: the lowest int times
    // 2^32 is exactly the lowest 64-bit value, and the highest int stays below the upper end.
    basicSave = {extreme, extreme, extreme * (std::int64_t{1} << 32), extreme, extreme};
    StartFromSave();

    // Levels are brought into the range from 0 to 15. This is the bonus human, who arrives without
    // a seat.
    const HumanState carried{extreme > 0 ? 15 : 0};
    EXPECT_THAT(HumanStates(), testing::IsSupersetOf({HumanState{3}, carried}));
    // A negative amount is replaced by the money of a new game, whereas the highest int is kept as
    // it is.
    EXPECT_EQ(Stat().money, extreme > 0 ? extreme : Resources().stageData.initMoney);
    Bus().onHumanAddButtonPushed();
    Wait(3);
    // Buying and waiting add to and subtract from numbers at their limits. A sum that wrapped
    // around would show up as a negative one.
    EXPECT_GE(std::min({Stat().money, Stat().currentScrew, Stat().loopDiamond, Stat().batterySold}), 0);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, ExtremeSavesTest, testing::Values(LEAST, MOST));

using LongSavesTest = SavesTest;

TEST_F(LongSavesTest, AnEndlessCarriedWorthDoesNotHangTheLoad) {
    // Even in humans of level 15, worth 32768 each, this would take about 2^48 of them, so handing
    // them out must stop at the limit.
    save.loopHumanLevelCount = std::numeric_limits<std::int64_t>::max();
    StartFromSave();
    EXPECT_EQ(CountOf(Humans()), SaveLimits::HUMANS);
}

TEST_F(SavesTest, OffersThatRanOutEndInOneWriteHoweverManyTheRecordHolds) {
    const auto writesOfAStart = [&](int offers) {
        // Both calls work on the same record, so the offers of the call before must go first.
        save.priceOffStatus = {};
        for (int offer = 0; offer < offers; ++offer) {
            save.priceOffStatus.Add(
                fmt::format("offer{}", offer),
                {.appearDateTimeBinary = options.now - 3'600'000, .priceOffRate = 0.5f, .endTime = 60});
        }
        int writes = 0;
        StartHearingWrites([&writes] { ++writes; });
        EXPECT_EQ(Saved().priceOffStatus.Count(), 0);
        Kill();
        return writes;
    };
    // Compared with the start that has a single offer and not with a fixed number, so other writes
    // of a start may change without breaking the test.
    EXPECT_EQ(writesOfAStart(2000), writesOfAStart(1));
}

TEST_F(SavesTest, AnOfferThatEndsBeforeItStartsIsShownWithNoTimeLeft) {
    save.loopData.hasShopUIOpened = true;
    save.existHumanInfos = {{0}};
    // Started an hour from now, by a clock that has since been put back.
    save.priceOffStatus.Add("human.3",
                            {.appearDateTimeBinary = options.now + 3'600'000, .priceOffRate = 0.5f, .endTime = -5});
    StartFromSave();
    Tap("shopUIActivateButton");
    Wait(1);
    EXPECT_TRUE(IsActive("shopUI"));
    // The offer stays in the record and its time is raised from -5 to 0.
    EXPECT_EQ(Saved().priceOffStatus.GetElement("human.3")->value.endTime, 0);
}

TEST_F(LongSavesTest, TheWorkshopHoldsNoMoreHumansThanAStartBringsBack) {
    // Five places are left and three bonus humans take some of them, so the start ends two short
    // of the most.
    save.existHumanInfos.resize(MOST_HUMANS - 5, {0});
    save.loopBonusHumansLevels = {1, 1, 1};
    StartFromSave();
    ASSERT_EQ(CountOf(Humans()), MOST_HUMANS - 2);

    // A grant, an ad's reward and a merge, at the most that the workshop holds.
    Stat().bonusHumanSpawnQueue.assign(5, Resources().stickManMergeAbleTypes[2]);
    Bus().onBoughtPurchase("", false);
    // More humans are now asked for than the two free places can take.
    Bus().onSpawnHuman(nullptr, HumanSpawn::INITIAL, HumanSpawn::FALLS);
    Wait(2);
    EXPECT_EQ(CountOf(Humans()), MOST_HUMANS);
    Bus().onAutoMergeButtonPushed();
    Wait(2);
    const int merged = CountOf(Humans());
    EXPECT_LT(merged, MOST_HUMANS);
    Bus().onSpawnHuman(nullptr, HumanSpawn::INITIAL, HumanSpawn::FALLS);
    Wait(2);
    const std::vector<HumanState> humans = HumanStates();
    // The merge has made room, and exactly the one human asked for since then uses it.
    EXPECT_EQ(CountOf(humans), merged + 1);
    EXPECT_EQ(Saved().existHumanInfos.size(), humans.size());
    Kill();

    Play();
    EXPECT_THAT(HumanStates(), testing::UnorderedElementsAreArray(humans));
}

TEST_F(SavesTest, DamagedFilesAreKeptAndTheirBackupsLoaded) {
    save.existHumanInfos = {{3}};
    StartFromSave();
    // This first session leaves behind the backups that the second start falls back on.
    Quit();
    WriteFile("BasicSave", "\x96\x01");
    // The outer JSON is well formed and only the text inside it breaks off, so the damage comes to
    // light when the record itself is parsed.
    WriteFile("preferences.json", R"({"GameSave": "{\"existHumanInfos\": "})");

    Play();
    EXPECT_EQ(Stat().money, basicSave.money);
    EXPECT_THAT(HumanStates(), ElementsAre(HumanState{3}));
    EXPECT_EQ(ReadFile(dataFolder.path / "BasicSave.damaged"), "\x96\x01");
    EXPECT_THAT(log.warnings, Contains(HasSubstr("preferences.json.damaged")));
}

TEST_F(SavesTest, ALostBasicRecordCostsOnlyWhatItHeld) {
    save.existHumanInfos = {{3}};
    WriteSave();
    WriteFile("BasicSave", "");

    Play();
    EXPECT_EQ(Stat().money, Resources().stageData.initMoney);
    // The time of leaving went with the basic record, and without it no time away is counted. The
    // humans are in the other file and come back.
    EXPECT_EQ(Stat().offlineEarningInfo.offlineTotalTime, 0);
    EXPECT_THAT(HumanStates(), ElementsAre(HumanState{3}));
}

TEST_F(SavesTest, PlayGoesOnWhenTheBasicRecordCannotBeWritten) {
    // Earns 1 with the given free space reported, and returns the money that is on the disk
    // afterwards, not the money in play.
    const auto earn = [&](std::int64_t freeBytes) {
        game->GetPlatform().GetFaults().freeBytes = freeBytes;
        Bus().onGetMoney(1, {});
        Settle();
        return BasicSaveDataFormatter::Deserialize(*ReadFile(dataFolder.path / "BasicSave")).money;
    };
    StartFromSave();
    // With 29 bytes free the write is put off without an error, so the old 1000 stays. With 30 it
    // goes through and brings both coins at once.
    EXPECT_EQ(earn(29), 1000);
    EXPECT_EQ(earn(30), 1002);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    // The platform still reports enough space, but now the write itself fails. Two failures in a
    // row are to log a single error.
    Engine::Current().files.SetRoom(0);
    EXPECT_EQ(earn(30), 1002);
    EXPECT_EQ(earn(30), 1002);
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("セーブが正常に完了しませんでした:")));

    // What waited is written once there is room.
    Engine::Current().files.SetRoom(std::nullopt);
    Wait(FileStore::RETRY_PERIOD + 0.1);
    // All five coins are there: those earned while nothing could be written were kept in play.
    EXPECT_EQ(earn(30), 1005);
}

}  // namespace
}  // namespace stickworks
