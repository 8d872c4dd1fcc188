#include <signal.h>
#include <sys/resource.h>

#include "boot/save/SaveRepair.h"
#include "playtest/Monkey.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr int MOST = std::numeric_limits<int>::max();
constexpr int LEAST = std::numeric_limits<int>::min();

/// The large record as a whole file, with its text in place of the one that a game wrote.
std::string PreferencesHolding(const std::string& record) {
    return nlohmann::json{{"GameSave", record}}.dump();
}

/// A game that has been played and quit: each record has a backup like itself, and is then damaged.
class DamagedSavesTest : public WorkshopTest {
protected:
    DamagedSavesTest() { save.existHumanInfos = {{3}, {2, FIRST_GENERATOR}}; }

    void PlayAndQuit() {
        StartFromSave();
        Quit();
    }
    std::optional<std::string> Stored(const std::string& name) const {
        Settle();
        return ReadFile(dataFolder.path / name);
    }
    /// Those of the saved humans, or all of them, as they would stand after a start.
    std::vector<HumanState> SavedHumans(const std::optional<std::vector<std::size_t>>& which) const {
        std::vector<HumanState> humans;
        for (std::size_t i = 0; i < save.existHumanInfos.size(); ++i) {
            if (which && std::ranges::count(*which, i) == 0) continue;
            const auto& [level, seat] = save.existHumanInfos[i];
            humans.push_back({level, seat.empty() ? std::nullopt : std::optional(seat)});
        }
        return humans;
    }
    /// Money, and the humans that were bought with it.
    static std::pair<int, std::size_t> Progress() { return {Stat().money, Humans().size()}; }
    void ExpectPlayable() {
        Bus().onHumanAddButtonPushed();
        Wait(3);
        EXPECT_GE(std::min({Stat().money, Stat().currentScrew, Stat().loopDiamond}), 0);
        EXPECT_TRUE(Stat().playable);
    }
};

/// What a damaged record gives at the next start.
enum class Outcome {
    /// It is kept as `<name>.damaged`, and the game goes on from its backup.
    Backup,
    /// It is read, and what cannot be read in it is as a new game has it.
    Repaired,
    /// It is sound enough to read, and its numbers are brought within what the game can run.
    Clamped,
    /// It and its backup are kept aside, and that record starts afresh.
    Afresh,
};

struct Damage {
    const char* what;
    const char* file;
    std::function<std::string(std::string)> damage;
    Outcome outcome;
    /// Which of the saved humans are back, when they are not all.
    std::optional<std::vector<std::size_t>> humansBack = std::nullopt;
};

/// The game's own large record with one member changed, as a disk or a hand may leave it.
std::function<std::string(std::string)> Edited(const char* member, nlohmann::json value) {
    return [=](const std::string& preferences) {
        nlohmann::json file = nlohmann::json::parse(preferences);
        nlohmann::json record = nlohmann::json::parse(file.at("GameSave").get<std::string>());
        record[nlohmann::json::json_pointer(member)] = value;
        file["GameSave"] = record.dump();
        return file.dump();
    };
}

std::string Truncated(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}
std::string Emptied(const std::string&) {
    return "";
}
std::string FirstBitFlipped(std::string bytes) {
    bytes.at(0) ^= 1;
    return bytes;
}
std::string LastBitFlipped(std::string bytes) {
    bytes.back() ^= 0x80;
    return bytes;
}

const Damage DAMAGES[] = {
    {"truncated", "BasicSave", Truncated, Outcome::Backup},
    {"emptied", "BasicSave", Emptied, Outcome::Backup},
    {"with its header's bit flipped", "BasicSave", FirstBitFlipped, Outcome::Backup},
    {"with its last bit flipped", "BasicSave", LastBitFlipped, Outcome::Backup},
    {"framed with a broken block", "BasicSave",
     [](const std::string&) { return std::string("\x92\xc7\x01\x62\x05\xc6\x00\x00\x00\x02\xff\xff", 12); },
     Outcome::Backup},
    {"with a text for the money", "BasicSave",
     [](const std::string&) {
         return std::string(
             "\x96\xa1"
             "a\x00\x00\x00\x00\xc0",
             8);
     },
     Outcome::Backup},
    {"holding the other record", "BasicSave", [](const std::string&) { return PreferencesHolding("{}"); },
     Outcome::Backup},
    {"with extreme numbers", "BasicSave",
     [](const std::string&) {
         return BasicSaveDataFormatter::Serialize(
             {LEAST, MOST, std::numeric_limits<std::int64_t>::min(), LEAST, LEAST, {{"", LEAST, true}}});
     },
     Outcome::Clamped},
    {"truncated", "preferences.json", Truncated, Outcome::Backup},
    {"emptied", "preferences.json", Emptied, Outcome::Backup},
    {"with its first bit flipped", "preferences.json", FirstBitFlipped, Outcome::Backup},
    {"holding a number for the record", "preferences.json", [](const std::string&) { return R"({"GameSave": 5})"; },
     Outcome::Backup},
    {"holding a record that is not JSON", "preferences.json",
     [](const std::string&) { return PreferencesHolding("{\"tutorialState\": 5"); }, Outcome::Backup},
    {"with a text for a number", "preferences.json", Edited("/minHumanLevel", "3"), Outcome::Repaired},
    {"with a fraction for a number", "preferences.json", Edited("/minHumanLevel", 2.0), Outcome::Repaired},
    {"with a text for the tutorial", "preferences.json", Edited("/tutorialState", "Finish"), Outcome::Repaired},
    {"with a fraction for a level", "preferences.json", Edited("/existHumanInfos/0/characterTypeIndex", 1.5),
     Outcome::Repaired, std::vector<std::size_t>{1}},
    {"with a version past its type", "preferences.json", Edited("/saveDataVersion", 1e300), Outcome::Repaired},
    {"with a station of no known class", "preferences.json",
     Edited("/largeMachineSaveData", {{"elementList", {{{"key", "Rocket"}, {"value", {{"data", {{"class", "Y"}}}}}}}}}),
     Outcome::Repaired},
    {"with a station of no class", "preferences.json",
     Edited("/largeMachineSaveData",
            {{"elementList", {{{"key", "Rocket"}, {"value", {{"data", {{"unlockLevel", 3}}}}}}}}}),
     Outcome::Repaired},
    {"with its humans null", "preferences.json", Edited("/existHumanInfos", nullptr), Outcome::Backup},
    {"with extreme numbers", "preferences.json",
     [](const std::string&) {
         return PreferencesHolding(R"({"saveDataVersion": 0, "tutorialState": 2147483647, "minHumanLevel": -2147483648,
             "maxHumanLevelMergeable": 2147483647, "loopHumanLevelCount": 9223372036854775807,
             "loopBonusHumansLevels": [2147483647, -2147483648], "serialLoginDays": -2147483648,
             "existHumanInfos": [{"characterTypeIndex": 2147483647, "workingTargetMachineName": "Init_Bicycle"}],
             "loopData": {"loopCount": 2147483647, "loopDiamond2": -2147483648},
             "upgradeStatuses2": {"elementList": [{"key": "AddHuman", "value": 2147483647}]},
             "hyperBoostInfo": {"isHyperBoost": true, "hyperBoostTimeAmount": 3.4e38,
                                "hyperBoostStartTime": -9223372036854775808},
             "priceOffStatus": {"elementList": [{"key": "removeads", "value": {"appearDateTimeBinary": 0,
                                "priceOffRate": -3.4e38, "endTime": -2147483648}}]}})");
     },
     Outcome::Clamped},
};

class DamagedSaveTest : public DamagedSavesTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, NeitherCrashesNorHangsAndLosesOnlyWhatCannotBeRead) {
    const Damage& damage = GetParam();
    PlayAndQuit();
    const std::string damaged = damage.damage(*Stored(damage.file));
    WriteFile(damage.file, damaged);
    if (damage.outcome == Outcome::Afresh) WriteFile(std::string(damage.file) + ".bak", damaged);

    Play();
    const std::string kept = std::string(damage.file) + ".damaged";
    switch (damage.outcome) {
        case Outcome::Backup:
            EXPECT_EQ(Stored(kept), damaged);
            EXPECT_EQ(Stat().money, basicSave.money);
            EXPECT_THAT(HumanStates(), UnorderedElementsAre(HumanState{3}, HumanState{2, FIRST_GENERATOR}));
            break;
        case Outcome::Repaired:
            EXPECT_FALSE(Stored(kept));
            EXPECT_EQ(Stat().money, basicSave.money);
            EXPECT_THAT(HumanStates(), UnorderedElementsAreArray(SavedHumans(damage.humansBack)));
            break;
        case Outcome::Clamped: EXPECT_FALSE(Stored(kept)); break;
        case Outcome::Afresh: EXPECT_EQ(Stored(kept), damaged); break;
    }
    ExpectPlayable();

    // What the start made of it is whole by the next one.
    Quit();
    log.warnings.clear();
    Play();
    EXPECT_THAT(log.warnings, Each(testing::Not(HasSubstr("damaged"))));
}

INSTANTIATE_TEST_SUITE_P(EachRecord, DamagedSaveTest, testing::ValuesIn(DAMAGES), [](const auto& info) {
    std::string name = fmt::format("{}_{}", info.param.file, info.param.what);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

TEST_F(DamagedSavesTest, ARecordWhoseBackupIsDamagedTooStartsAfresh) {
    PlayAndQuit();
    for (const char* name : {"BasicSave", "BasicSave.bak", "preferences.json", "preferences.json.bak"}) {
        WriteFile(name, Truncated(*Stored(name)));
    }
    Play();
    EXPECT_EQ(Stat().money, Resources().stageData.initMoney);
    EXPECT_EQ(Saved().tutorialState, TutorialState::AddHuman);
    EXPECT_TRUE(Stored("BasicSave.damaged") && Stored("preferences.json.damaged"));
}

/// How a record can be gone from the data folder while its backup is still there.
const struct Loss {
    const char* what;
    std::function<void(const std::filesystem::path&)> lose;
} LOSSES[] = {
    {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    {"a link to nowhere",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_symlink("nowhere", file);
     }},
    {"a link to itself",
     [](const std::filesystem::path& file) {
         std::filesystem::remove(file);
         std::filesystem::create_symlink(file.filename(), file);
     }},
};

TEST_F(DamagedSavesTest, AMissingRecordIsTakenFromItsBackupWhichANewGameNeverReplaces) {
    for (const char* file : {"BasicSave", "preferences.json"}) {
        for (const auto& [what, lose] : LOSSES) {
            SCOPED_TRACE(fmt::format("{} {}", file, what));
            std::filesystem::remove_all(dataFolder.path);
            std::filesystem::create_directories(dataFolder.path);
            PlayAndQuit();
            lose(dataFolder.path / file);
            log.warnings.clear();

            Play();
            EXPECT_EQ(Stat().money, basicSave.money);
            EXPECT_THAT(HumanStates(), UnorderedElementsAre(HumanState{3}, HumanState{2, FIRST_GENERATOR}));
            EXPECT_THAT(log.warnings, Contains(HasSubstr(file)));
            // A whole period of play, and a quit, sync the backups again: with the same progress.
            Wait(FileStore::SYNC_PERIOD + 1);
            Quit();
            EXPECT_EQ(BasicSaveDataFormatter::Deserialize(*Stored("BasicSave.bak")).money, basicSave.money);
            const auto preferences = nlohmann::json::parse(*Stored("preferences.json.bak"));
            EXPECT_EQ(SaveDataFormatter::Deserialize(preferences.at("GameSave").get<std::string>()).existHumanInfos,
                      save.existHumanInfos);
        }
    }
}

TEST_F(DamagedSavesTest, ASmallRecordLostWithItsBackupIsTakenFromTheLargeOne) {
    PlayAndQuit();
    std::filesystem::remove(dataFolder.path / "BasicSave");
    std::filesystem::remove(dataFolder.path / "BasicSave.bak");
    Play();
    EXPECT_EQ(Stat().money, basicSave.money);
}

TEST_F(DamagedSavesTest, AFolderInTheWayOfATemporaryFileStopsNoSave) {
    for (const char* name : {"BasicSave.tmp", "preferences.json.tmp"}) {
        std::filesystem::create_directories(dataFolder.path / name / "obstacle");
    }
    StartFromSave();
    Bus().onHumanAddButtonPushed();
    Wait(1);
    const int money = Stat().money;
    ASSERT_LT(money, basicSave.money);
    Kill();

    Play();
    EXPECT_EQ(Stat().money, money);
    EXPECT_EQ(CountOf(HumanStates()), 3);
}

/// Every write to a file fails as on a full disk, for as long as it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit none = before;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, signalBefore);
    }

private:
    // A write past the limit raises the signal before it fails, and the default is to end the process.
    sighandler_t signalBefore = signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};

TEST_F(DamagedSavesTest, OnAFullDiskPlayGoesOnAndTheOldSavesStayWhole) {
    const std::vector<std::string> names = {"BasicSave", "BasicSave.bak", "preferences.json", "preferences.json.bak"};
    PlayAndQuit();
    Play();
    std::vector<std::optional<std::string>> before;
    for (const std::string& name : names) before.push_back(Stored(name));

    {
        const FullDisk full;
        game->GetPlatform().GetFaults().freeBytes = 0;
        EXPECT_NO_THROW(Monkey(*game, 60, 11));
        Bus().onHumanAddButtonPushed();
        Wait(FileStore::SYNC_PERIOD + 1);
    }
    EXPECT_THAT(std::exchange(log.errors, {}), Each(HasSubstr("could not be written")));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(Stored(names[i]), before[i]) << names[i];

    // Once there is room again, what waited is written with the next save.
    game->GetPlatform().GetFaults().freeBytes.reset();
    Bus().onHumanAddButtonPushed();
    const Singleton& records = Singleton::Instance();
    auto stored =
        nlohmann::json::parse(nlohmann::json::parse(*Stored("preferences.json")).at("GameSave").get<std::string>());
    EXPECT_EQ(stored["basicSaveCopy"],
              nlohmann::json::parse(SaveDataFormatter::Serialize({.basicSaveCopy = records.basicSaveData}))
                  .at("basicSaveCopy"));
    stored.erase("basicSaveCopy");
    stored.erase("basicSaveBefore");
    EXPECT_EQ(stored, nlohmann::json::parse(SaveDataFormatter::Serialize(records.saveData)));
    EXPECT_EQ(Stored("BasicSave"), BasicSaveDataFormatter::Serialize(records.basicSaveData));
}

TEST_F(DamagedSavesTest, OnANearlyFullDiskAPurchaseIsKeptWholeOrLostWhole) {
    StartFromSave();
    const auto before = Progress();
    // Room for the small record, which holds the money, but not for the large one, which holds the humans.
    Engine::Current().files.SetRoom(512);
    Bus().onHumanAddButtonPushed();
    Wait(FileStore::RETRY_PERIOD * 3);
    ASSERT_LT(Stat().money, before.first);
    Kill();
    EXPECT_THAT(std::exchange(log.errors, {}), Each(HasSubstr("could not be written")));

    Play();
    EXPECT_EQ(Progress(), before);

    // Saving goes on when room comes back.
    Engine::Current().files.SetRoom(512);
    Bus().onHumanAddButtonPushed();
    Wait(0.5);
    Engine::Current().files.SetRoom(std::nullopt);
    Wait(FileStore::RETRY_PERIOD * 2);
    const auto bought = Progress();
    ASSERT_EQ(bought.second, before.second + 1);
    Kill();
    log.errors.clear();
    Play();
    EXPECT_EQ(Progress(), bought);
}

TEST_F(DamagedSavesTest, ASmallRecordThatMissedTheLastWriteIsPutBackInStepWithTheLargeOne) {
    StartFromSave();
    const auto before = Progress();
    // Too little room for the small record: it is not written, and the large one is.
    game->GetPlatform().GetFaults().freeBytes = 0;
    Bus().onHumanAddButtonPushed();
    Wait(0.5);
    const auto bought = Progress();
    ASSERT_EQ(bought.second, before.second + 1);
    Kill();
    ASSERT_EQ(BasicSaveDataFormatter::Deserialize(*Stored("BasicSave")).money, before.first);

    Play();
    EXPECT_EQ(Progress(), bought);
}

}  // namespace
}  // namespace stickworks
