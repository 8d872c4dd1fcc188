#pragma once

#include <nlohmann/json.hpp>

#include "boot/Run.h"
#include "engine/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/storage/Files.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/StationComponents.h"
#include "game/save/BasicSaveDataFormatter.h"
#include "game/save/SaveDataFormatter.h"
#include "game/state/Singleton.h"
#include "game/world/AreaInfo.h"
#include "game/world/GameEnvironment.h"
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
    /// Announces a launch of that kind from a station of its own, away from the stage. The kind outlives the test.
    static void LaunchFromNowhere(const RocketType& rocketType) {
        auto& entity = Engine::Current().MainScene().CreateObject("station").Add<EntityComponent>();
        entity.Add<LargeMachineComponent>();
        auto& rocket = entity.Add<RocketComponent>();
        rocket.rocketType = &rocketType;
        Bus().onFireRocket(entity.Add<RocketStationComponent>(), rocket);
    }
    static std::vector<HumanState> HumanStates() {
        std::vector<HumanState> states;
        for (const WorkerComponent* human : Humans()) states.push_back(StateOf(*human));
        return states;
    }
    /// The visible texts that are a phrase of English and of no other language. A word that English leaves out is none.
    static std::vector<std::string> EnglishTexts() {
        const std::vector<Language>& languages = Engine::Current().localization.Languages();
        std::vector<std::string> found;
        for (const auto& [tableName, table] : languages[0].tables) {
            for (const auto& [key, english] : table.entries) {
                const bool isShown = !english.empty() && std::ranges::count(Ui(), english, &UiElement::text) > 0;
                if (isShown && english != languages[1].tables.at(tableName).Get(key)) found.push_back(english);
            }
        }
        return found;
    }

    /// Pays the UFO, opens the way to it and sits out the flight. The game is on the next planet, in a new run, when
    /// it returns.
    void FlyToTheNextPlanet() {
        Bus().onGetScrew(Stat().GetCurrentRequireScrew());
        for (AreaInfo* area : Stat().gameEnvironment->areaInfos) {
            area->currentLevel = std::max(area->currentLevel, 0);
            area->lockInfo.locked = false;
        }
        for (int step = 0; step < 3; ++step) {
            Bus().onAreaMoveButtonPushed(MoveDirection::Right);
            ASSERT_TRUE(WaitUntil([] { return Stat().playable; }));
        }
        Tap("UFO_Station");
        Wait(0.6);
        Tap("yesButton");
        ASSERT_TRUE(WaitUntil([] { return !LoadedRun(); }, 60));
        ASSERT_TRUE(WaitUntil(LoadedRun));
        Wait(1);
    }
};

}  // namespace stickworks
