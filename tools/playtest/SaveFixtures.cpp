/*
 * Builds a prepared player's save from the stage that the running game reports, so that area and
 * generator names match it. WriteProgressSave clears the old files, lets ReadStage collect the
 * areas, has Middle or Late fill the two save structures, and serializes each into its own file.
 * Both fillers rely on the order of the areas or their last levels as ReadStage gives them.
 */
#include "playtest/SaveFixtures.h"

#include <nlohmann/json.hpp>

#include "boot/Run.h"
#include "engine/storage/Files.h"
#include "game/components/MachineComponents.h"
#include "game/save/BasicSaveDataFormatter.h"
#include "game/save/SaveDataFormatter.h"
#include "game/world/AreaInfo.h"
#include "game/world/GameEnvironment.h"
#include "playtest/CommandError.h"
#include "playtest/GameView.h"
#include "playtest/Playtest.h"
#include "playtest/Targets.h"

namespace stickworks {
namespace {

namespace fs = std::filesystem;

struct Generator {
    std::string name;
    int seats = 0;
};

struct Area {
    std::string name;
    // An index from zero: an area with four levels has 3 here.
    int lastLevel = 0;
    std::vector<Generator> generators;
};

/// A folder of its own, removed with all that it holds.
struct ScratchFolder {
    ScratchFolder() = default;
    // A copy would remove the same folder a second time, while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code the removal reports failure instead of throwing out of a destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    // mkdtemp writes the final name into the temporary string's own buffer; the path copies it
    // before that string dies.
    const fs::path path = mkdtemp((fs::temp_directory_path() / "stickworks-stage-XXXXXX").string().data());
};

/// The areas of a new game's stage, in their order, with the generators that each holds.
std::vector<Area> ReadStage() {
    // Declared before the game, so that it is destroyed after it and the game never loses its data
    // folder while running.
    const ScratchFolder folder;
    Playtest game(PlaytestOptions{.dataFolder = folder.path});
    game.Wait(0.1);
    if (TryLocate("consentAcceptButton")) game.Tap("consentAcceptButton");
    // At most 1200 frames, which is 20 seconds of game time, so a game that never loads ends in an
    // error rather than an endless loop.
    for (int frame = 0; !LoadedRun() && frame < 60 * 20; ++frame) game.Step();
    if (!LoadedRun()) throw CommandError("the game has not loaded");

    std::vector<Area> areas;
    // Everything is copied into plain values, because the infos belong to a game that ends with
    // this function.
    for (const AreaInfo* info : LoadedRun()->gameStat.gameEnvironment->areaInfos) {
        Area& area = areas.emplace_back(info->areaName, static_cast<int>(info->areaLevelInfos.size()) - 1);
        for (const EntityComponent* machine : info->machines) {
            if (const auto* generator = machine->GetComponent<PowerGeneratorComponent>()) {
                area.generators.push_back(
                    {generator->idenfityName, static_cast<int>(generator->humanWorkPoints.size())});
            }
        }
    }
    return areas;
}

/// Last played the day before playtest's own, so that a start begins a day: its missions, log-in gift and spin.
SaveData PastTheTutorial() {
    return {.saveDataVersion = SaveData::SAVEDATA_VERSION,
            .todaysData = "2025/3/6",
            .tutorialState = TutorialState::Finish};
}

void Open(SaveData& save, const Area& area, int level, int seatedLevel) {
    save.areaLevels[area.name] = level;
    for (const Generator& generator : area.generators) {
        save.machineUnlockStatuses[generator.name] = false;
        // One human for each seat, tied to the generator by name: four seats at level 3 append
        // four equal entries.
        save.existHumanInfos.insert(save.existHumanInfos.end(), generator.seats, {seatedLevel, generator.name});
    }
}

void AddToTray(SaveData& save, int count, int highestLevel) {
    // Levels cycle from 0 up to the highest: six humans with highest level 3 get 0, 1, 2, 3, 0, 1.
    // No generator is named, which sets them apart from the seated ones.
    for (int i = 0; i < count; ++i) save.existHumanInfos.push_back({i % (highestLevel + 1)});
}

void Middle(const std::vector<Area>& stage, SaveData& save, BasicSaveData& basicSave) {
    Open(save, stage.at(0), stage.at(0).lastLevel, 3);
    // The second area gets its first level but no humans or generator entries, unlike one passed
    // to Open.
    save.areaLevels[stage.at(1).name] = 0;
    AddToTray(save, 6, 3);
    save.machineUpgradable = true;
    basicSave = {.money = 40'000, .playTime = 600, .lifeTimeMoney = 90'000};
}

void Late(const std::vector<Area>& stage, SaveData& save, BasicSaveData& basicSave) {
    constexpr int SEATED_LEVEL = 9;
    for (const Area& area : stage) Open(save, area, area.lastLevel, SEATED_LEVEL);
    AddToTray(save, 100, SEATED_LEVEL);
    save.loopData = {.loopCount = 1, .loopDiamond2 = 300, .hasShopUIOpened = true};
    save.currencyUnlockInfo = {.isUnlock_Screw = true, .isUnlock_LoopDiamond = true};
    save.machineUpgradable = save.isMissionActivate = save.removeAds = true;
    // The boost starts at the default playtest clock; a launch with another time sees it as begun
    // earlier or later.
    save.hyperBoostInfo = {
        .isHyperBoost = true, .hyperBoostTimeAmount = 600, .hyperBoostStartTime = PlaytestOptions{}.now};
    basicSave = {.money = 500'000'000, .playTime = 7'200, .screw = 5'000, .lifeTimeMoney = 900'000'000};
}

}  // namespace

std::optional<Progress> ParseProgress(std::string_view name) {
    if (name == "new") return Progress::New;
    if (name == "middle") return Progress::Middle;
    if (name == "late") return Progress::Late;
    return std::nullopt;
}

void WriteProgressSave(const fs::path& folder, Progress progress) {
    fs::create_directories(folder);
    for (const char* name : {"preferences.json", "BasicSave"}) {
        // Removing a file that does not exist is no error, so an empty folder passes. Other files
        // in the folder stay.
        for (const char* suffix : {"", ".bak", ".damaged"}) fs::remove(folder / (std::string(name) + suffix));
    }
    if (progress == Progress::New) return;

    const std::vector<Area> stage = ReadStage();
    SaveData save = PastTheTutorial();
    BasicSaveData basicSave;
    (progress == Progress::Middle ? Middle : Late)(stage, save, basicSave);
    const nlohmann::json preferences{{"GameSave", SaveDataFormatter::Serialize(save)}};
    // ReplaceFile answers something true on failure, so the first failure skips the second write
    // and throws.
    if (ReplaceFile(folder / "preferences.json", preferences.dump()) ||
        ReplaceFile(folder / "BasicSave", BasicSaveDataFormatter::Serialize(basicSave))) {
        throw CommandError("the save could not be written to {}", folder.string());
    }
}

}  // namespace stickworks
