#pragma once

#include <nlohmann/json.hpp>

#include "boot/Run.h"
#include "engine/storage/Files.h"
#include "game/save/BasicSaveDataFormatter.h"
#include "game/save/SaveDataFormatter.h"
#include "game/state/Singleton.h"
#include "playtest/GameView.h"
#include "support/PlayTest.h"

namespace stickworks {

inline void PrintTo(const HumanState& human, std::ostream* out) {
    *out << "level " << human.level << " on " << human.seat.value_or("the tray");
}

/// The real game from the moment that it has faded in, as a new game or from records that the test has prepared.
class WorkshopTest : public PlayTest {
protected:
    /// The generator that is open from the start.
    static constexpr const char* FIRST_GENERATOR = "Init_Bicycle";

    /// What StartFromSave writes: a player who is past the tutorial. The load adds whatever they leave out.
    SaveData save{.saveDataVersion = SaveData::SAVEDATA_VERSION,
                  .todaysData = "2025/3/7",
                  .tutorialState = TutorialState::Finish};
    BasicSaveData basicSave{.money = 1000};

    /// No ad break comes by itself, and one that an unlock or a launch calls for finds nothing to show.
    WorkshopTest() {
        WriteFile("remote-config.json", R"({"ad_interval": "36000"})");
        options.faults.interstitialsDown = true;
    }
    /// Before the start: ad breaks come as they do for a player.
    void AllowAdBreaks() {
        std::filesystem::remove(dataFolder.path / "remote-config.json");
        options.faults.interstitialsDown = false;
    }
    /// Sits through the advertisement that has just been asked for, until the next can be.
    void WatchAd() {
        ASSERT_TRUE(WaitUntil([] { return IsActive("adCloseButton"); }, 1));
        ASSERT_TRUE(WaitUntil([] { return !IsActive("adCloseButton"); }));
        Wait(0.1);
    }

    void StartFromSave() {
        WriteSave();
        Play();
    }
    void WriteSave() const {
        WriteFile("preferences.json", nlohmann::json{{"GameSave", SaveDataFormatter::Serialize(save)}}.dump());
        WriteFile("BasicSave", BasicSaveDataFormatter::Serialize(basicSave));
    }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        ASSERT_FALSE(ReplaceFile(dataFolder.path / name, bytes));
    }
    /// Starts on whatever the data folder holds.
    void Play() {
        Start();
        if (!WaitUntil(LoadedRun, 15)) throw std::runtime_error("The game has not loaded.");
    }

    static GameStat& Stat() { return LoadedRun()->gameStat; }
    static GameEvent& Bus() { return LoadedRun()->masterSystem.gameEvent; }
    static std::vector<HumanState> HumanStates() {
        std::vector<HumanState> states;
        for (const WorkerComponent* human : Humans()) states.push_back(StateOf(*human));
        return states;
    }
};

}  // namespace stickworks
