/*
 * Moves progress between the save records and the game state. The constructor subscribes the
 * handlers that save later changes. LoadSaveData first makes the records complete, through a new
 * game, the daily data and the repairs, and only then copies them into the state.
 * InitializeSaveData_OnLoop works on the records alone and so has to come before it, while the
 * humans are restored separately at the end.
 */
#include "boot/SaveDataManager.h"

#include "boot/save/DailyRenewal.h"
#include "boot/save/SaveHandlers.h"
#include "boot/save/SaveRepair.h"
#include "boot/save/SavedStage.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/MasterSystem.h"
#include "game/world/StageMap.h"

namespace stickworks {
namespace {

UpgradeStatus SavedUpgrade(const UpgradeInfo& info) {
    return UpgradeStatus::AtLevel(info, Saved().upgradeStatuses2[info.identifyName]);
}

}  // namespace

SaveDataManager::SaveDataManager(MasterSystem& masterSystem, WorkerSystem& workerSystem)
    : masterSystem(masterSystem), gameStat(masterSystem.gameStat), humans(masterSystem, workerSystem) {
    AddSaveHandlers(masterSystem.gameEvent, gameStat, humans);
}

void SaveDataManager::InitializeSaveData_OnLoop() {
    SaveData& save = Saved();
    // Set, not taken: the UFO's payment may or may not have been written before the process ended.
    if (save.loopScrew >= 0) BasicSaved().screw = std::exchange(save.loopScrew, -1);
    InitializeSaveData_MainElement();
    // The machine upgrades stay.
    save.upgradeStatuses2[gameStat.stageData->upgradeInfo_AddHuman.identifyName] = 1;
    // Level 1 is the state before anything is bought, for which LoadUpgrade adds no income.
    save.upgradeStatuses2[gameStat.stageData->upgradeInfo_BatteryIncome.identifyName] = 1;
    save.largeMachineSaveData = {};
    save.existHumanInfos.clear();
    // The first area starts as the tutorial leaves it.
    save.tutorialState = TutorialState::Finish;
    save.areaLevels["Init"] = 1;
    save.isLoopActive = false;
    Singleton::Instance().Save();
}

void SaveDataManager::LoadSaveData() {
    // A version below zero marks a record that was never filled. InitializeSaveData_MainElement
    // writes the current version.
    const bool isNewGame = Saved().saveDataVersion < 0;
    if (isNewGame) InitializeSaveData_All();
    const bool isNewDay = LoadDailyData(Saved(), Resources());
    // Comes after the daily data, so that the repair also sees what a new day has just put in.
    RepairSaveData(Saved(), Resources(), gameStat.scrollEnablePlanetNumbers + gameStat.extraPlanetNumbers);
    RepairBasicSaveData(BasicSaved(), Resources());
    if (isNewGame || isNewDay) Singleton::Instance().Save();

    LoadMainElement();
    LoadUpgrade();
    // The stage is restored from a state that already has its money and upgrades, and the map is
    // set up last, from the finished state.
    LoadSavedStage(gameStat);
    gameStat.stageMap->OnInit(gameStat, masterSystem.gameEvent);
}

void SaveDataManager::InitializeSaveData_All() {
    // Assigned in place, so references to the record stay valid.
    Saved() = {};
    InitializeSaveData_MainElement();
    InitializeDailyData(Saved(), Resources());
}

// The basic record is written first. A process that ends before the large one follows finds the whole step still to
// be done, and does it again.
void SaveDataManager::InitializeSaveData_MainElement() {
    BasicSaved().money = gameStat.stageData->initMoney;
    Singleton::Instance().RenewOfflineStamp();
    Saved().saveDataVersion = SaveData::SAVEDATA_VERSION;
    InitializeSavedStage(*gameStat.gameEnvironment);
}

void SaveDataManager::LoadMainElement() {
    const BasicSaveData& basic = BasicSaved();
    gameStat.money = basic.money;
    gameStat.lifeTimeMoney = basic.lifeTimeMoney;
    gameStat.currentScrew = basic.screw;
    gameStat.playTime = basic.playTime;
    gameStat.offlineEarningInfo.offlineTotalTime = Singleton::Instance().RenewOfflineStamp();

    SaveData& save = Saved();
    // A pointer into the record and not a copy, unlike its neighbours: a setting changed through
    // the state is changed in the record at once.
    gameStat.settingInfo = &save.settingInfo;
    gameStat.currentTutorial = save.tutorialState;
    gameStat.loopCount = save.loopData.loopCount;
    gameStat.loopDiamond = save.loopData.loopDiamond2;
    gameStat.currentMaxHumanLevelMergeable = save.maxHumanLevelMergeable;
    gameStat.currentMinHumanLevel = save.minHumanLevel;
    // Counted from the records, because the humans themselves come back only with LoadHumans.
    gameStat.humanInField = CountOf(save.existHumanInfos);
}

void SaveDataManager::LoadUpgrade() {
    const StageData& stage = *gameStat.stageData;
    gameStat.upgradeStatus_AddHuman = SavedUpgrade(stage.upgradeInfo_AddHuman);
    gameStat.upgradeStatus_BatteryIncome = SavedUpgrade(stage.upgradeInfo_BatteryIncome);
    // The first income and one step for every level bought since, as the upgrades added them.
    const double levelsBought = gameStat.upgradeStatus_BatteryIncome.level - 1;
    // With a first income of 10, a step of 5 and level 4, three levels were bought and the result
    // is 25. The sum is made in doubles, so a high level cannot overflow before it is cut to the
    // range of an int.
    gameStat.batterySold = SaturateToInt(stage.initBatterySold + stage.batterySoldIncreaseAmount * levelsBought);

    for (const GeneratorType* kind : Resources().implementedGenerators) {
        if (kind->upgradable) gameStat.machineUpgradeStatuses.Add(kind, SavedUpgrade(kind->upgradeData.info));
    }
    // Needs the statuses added just above. Kinds that cannot be upgraded have none, hence the
    // early return before the lookup.
    masterSystem.entityManager.Foreach<PowerGeneratorComponentGroup>([&](PowerGeneratorComponentGroup& group) {
        PowerGeneratorComponent& generator = *group.data1;
        if (!generator.generatorType->upgradable) return;
        const int level = gameStat.GetUpgradeStatus(*generator.generatorType)->level;
        // Added to the speed that the generator already has, so it may run only once for each.
        // Level 1 adds nothing; level 3 with an amount of 0.5 adds 1.
        generator.energyCreateSpeed += Resources().upgradeAmountOfChargePower * static_cast<float>(level - 1);
    });
}

}  // namespace stickworks
