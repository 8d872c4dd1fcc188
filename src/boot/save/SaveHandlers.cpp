/*
 * Keeps the save records in step with the running game by answering its events. AddSaveHandlers
 * subscribes small functions that copy values from GameStat or the event into one of two records
 * and then save that record: BasicSaved for money, screws and the ranking, Saved for the rest.
 * Humans are left to SavedHumans. Stations get a pair of functions through which they load and
 * store their own records.
 */
#include "boot/save/SaveHandlers.h"

#include "boot/save/SavedHumans.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/world/GameEnvironment.h"

namespace stickworks {
namespace {

/// Null until the ranking has been filled.
RankingData* PlayerRanking() {
    auto& ranking = BasicSaved().rankingDatas;
    const auto found = std::ranges::find_if(ranking, &RankingData::isPlayer);
    // The pointer leads into the vector, so after a sort it may show another entry.
    return found == ranking.end() ? nullptr : &*found;
}

/// Richest first, those of the same money in the order they had. By insertion: after a gain only the player is out of
/// place, so that this moves no one else and, unlike a general stable sort, allocates nothing.
void SortByMoney(std::vector<RankingData>& ranking) {
    for (auto next = ranking.begin(); next != ranking.end(); ++next) {
        // The entries before next are already in order. The search finds the first with less
        // money, which puts next behind its equals. With 50, 40, 30 and then 45, the place is that
        // of 40, and the rotation gives 50, 45, 40, 30. An entry already in place is rotated onto
        // itself.
        const auto place =
            std::ranges::upper_bound(ranking.begin(), next, next->money, std::greater(), &RankingData::money);
        std::rotate(place, next, next + 1);
    }
}

void MoneySave(const GameStat& gameStat, GameEvent& gameEvent, int getMoney) {
    BasicSaved().money = gameStat.money;
    // Spending lowers the money but not the lifetime total, and the ranking goes by the total, so
    // it is left alone then.
    if (getMoney > 0) {
        BasicSaved().lifeTimeMoney = gameStat.lifeTimeMoney;
        if (RankingData* player = PlayerRanking()) {
            player->money = gameStat.lifeTimeMoney;
            SortByMoney(BasicSaved().rankingDatas);
            // Told after the sort, so that listeners find the new order.
            gameEvent.onUpdateRanking();
        }
    }
    Singleton::Instance().BasicSave();
}

void ScrewSave(const GameStat& gameStat) {
    BasicSaved().screw = gameStat.currentScrew;
    Singleton::Instance().BasicSave();
}

void UserNameSave(const std::string& name) {
    // Without a ranking there is no entry to hold the name, and the record is saved as it was.
    if (RankingData* player = PlayerRanking()) player->name = name;
    Singleton::Instance().BasicSave();
}

void LoopDiamondSave(const GameStat& gameStat) {
    // Loop diamonds live in the larger record, unlike money and screws, and so need Save and not
    // BasicSave.
    Saved().loopData.loopDiamond2 = gameStat.loopDiamond;
    Singleton::Instance().Save();
}

void UpgradeSave(const UpgradeStatus& status) {
    Saved().upgradeStatuses2[status.identifyName] = status.level;
    Singleton::Instance().Save();
}

void UnlockProceedSave(const ObjectLockComponent& lock) {
    // An unlock is stored as false. The lock must sit on an entity with a PowerGeneratorComponent,
    // since the result is used without a test.
    Saved().machineUnlockStatuses[lock.owner->GetComponent<PowerGeneratorComponent>()->idenfityName] = false;
    Singleton::Instance().Save();
}

void AreaLevelSave(const GameEnvironment& stage) {
    // Writes the levels of all areas of the stage, so the events need not say which one has
    // changed.
    for (const AreaInfo* area : stage.areaInfos) Saved().areaLevels[area->areaName] = area->currentLevel;
    Singleton::Instance().Save();
}

// Gives a station the record kept under its name, or puts a new one there. The reference leads to
// the stored record, which SaveDataControll_Save replaces, so it should not be held across a save.
ILargeMachineSaveData& SaveDataControll_Load(ILargeMachineSaveDataController& system, LargeMachineComponent& station) {
    auto& record = Saved().largeMachineSaveData[station.stationIdentifyName].data;
    // The record of another kind of station is no better than none.
    auto fresh = system.CreateInitSaveData(station);
    // The null test has to come first, because typeid of a dereferenced null pointer throws. The
    // types compared are those of the objects, not of the pointers.
    if (!record || typeid(*record) != typeid(*fresh)) record = std::move(fresh);
    return *record;
}

void SaveDataControll_Save(ILargeMachineSaveDataController& system, LargeMachineComponent& station) {
    Saved().largeMachineSaveData[station.stationIdentifyName].data = system.SetInfoToSaveData(station);
    Singleton::Instance().Save();
}

}  // namespace

// The handlers hold references to all three arguments, which must therefore outlive the
// subscriptions.
void AddSaveHandlers(GameEvent& gameEvent, const GameStat& gameStat, SavedHumans& humans) {
    gameEvent.onChangeCurrentMoney.Add([&](int amount) { MoneySave(gameStat, gameEvent, amount); });
    gameEvent.onChangeCurrentScrew.Add([&] { ScrewSave(gameStat); });
    gameEvent.onChangeCurrentLoopDiamond.Add([&] { LoopDiamondSave(gameStat); });
    gameEvent.onChangeUserName.Add(UserNameSave);

    gameEvent.onAddHuman.Add([&] { UpgradeSave(gameStat.upgradeStatus_AddHuman); });
    gameEvent.onBatteryIncomeUpgrade.Add([&] { UpgradeSave(gameStat.upgradeStatus_BatteryIncome); });
    gameEvent.onMachineUpgrade.Add([](const UpgradeStatus& status, const GeneratorType&) { UpgradeSave(status); });

    // The environment is fetched when an event fires and not here, so the levels come from the
    // stage of that moment.
    const auto saveAreaLevels = [&] { AreaLevelSave(*gameStat.gameEnvironment); };
    gameEvent.onGeneratorUnlock.Add(UnlockProceedSave);
    gameEvent.onGeneratorUnlock.Add(saveAreaLevels);
    gameEvent.onLargeMachineUpgraded.Add(saveAreaLevels);
    gameEvent.onTutorialCameraLevelup.Add(saveAreaLevels);
    gameEvent.onAreaUnlock.Add(saveAreaLevels);

    gameEvent.onAddHuman.Add(&humans, &SavedHumans::ExistHumansSave);
    gameEvent.onHumanPutGenerator.Add(&humans, &SavedHumans::ExistHumansSave);
    gameEvent.onBoughtPurchase.Add(&humans, &SavedHumans::ExistHumansSave);
    gameEvent.onMerged.Add([&](Entity&, MergeAbleComponent& moved, MergeAbleComponent& target) {
        // Both merged humans are switched off before the save, so that it runs with neither of
        // them active.
        moved.owner->sceneObject.SetActive(false);
        target.owner->sceneObject.SetActive(false);
        humans.ExistHumansSave();
    });
    // A human from a balloon, an ad break or a reward is announced by nothing but his landing.
    gameEvent.onHumanSpawned.Add(&humans, &SavedHumans::SaveIfChanged);

    // Set and not added: a station needs one answer to its request for a record, so there is one
    // pair of functions.
    gameEvent.saveDataControllEvent = {SaveDataControll_Load, SaveDataControll_Save};
}

}  // namespace stickworks
